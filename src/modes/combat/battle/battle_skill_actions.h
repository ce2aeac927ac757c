// What each of Battle's skills does: its move, its sounds, and whatever it lets loose. Those that let nothing
// loose strike through hitboxes keyed in their moves.
#pragma once

#include <string_view>
#include <vector>

#include "core/characters/character_animation_controller.h"
#include "modes/combat/common/projectiles.h"
#include "modes/combat/common/skill_character_info.h"

namespace nine {

class CharacterAudioController;
class CharacterBattle;

class BattleSkillActions final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Perform(const SkillCharacterInfo& skill);
  // Breaks off the skill under way, with its slash or its ball. Bolts that have been called still fall.
  void CancelAll();

  void ActiveShield();
  void DestroyShield();

  // Wiring, which the fighter hands on through its skill controller.
  void SetUpComponent(Ref<CharacterBattle> fighter, Ref<CharacterAudioController> audio) {
    character = fighter;
    characterAudioController = audio;
  }
  void SetShieldComponent(Ref<Node> object, Ref<Skeleton> skeleton) {
    shieldObject = object;
    skeletonShield = skeleton;
  }

 private:
  Routine Start(const SkillCharacterInfo& skill);

  // --- The boosters

  Routine ThunderBolt();
  std::vector<Vec2> ThunderRandomEnemyCloset() const;
  Routine SpawnWarningThunder(std::vector<Vec2> targets);
  Routine SpawnThunder(std::vector<Vec2> targets);
  Routine ActiveSlashKatana(float seconds);
  void DelayDisableSlash();
  Routine Tumble();

  // --- The heroes' own

  Routine Gatling();
  Routine Kame();
  Routine ThorLightning();
  Routine WebShoot();
  void SpawnWeb(Vec2 hand, Vec2 heading);
  Routine Rasengan();
  void SmokeRasengan(std::string_view sound);
  Vec2 BallHeading() const;
  void SpawnRasenganBall();
  void PushRasenganBall();
  Routine IronmanShockware();
  Routine LiftShield();
  Routine HulkShockware();
  void SpawnHulkShockware();
  Routine BatmanGunRocket();
  Routine HuggyBlack();
  Routine CountdownHuggyBlack();
  Routine CaptainThrowShield();
  Routine FlashUltimate();

  // Plays a move out, with a sound unless that is empty.
  Routine Play(const char* move, std::string_view sound = {});
  // Waits for the end of the move that is playing.
  Routine Finish();
  void Sound(std::string_view name) const;
  CharacterAnimationController& Figure() const;

  Ref<CharacterBattle> character;
  Ref<CharacterAudioController> characterAudioController;
  Ref<Node> shieldObject;
  Ref<Skeleton> skeletonShield;
  float forceDash = 10;

  Routine action;
  Routine inkyForm;
  Ref<Node> slashObject;
  Ref<RasenganBallController> ballRasengan;
};

}  // namespace nine
