// The set-pieces of the player's items. Each one that halts the timing bar ends by starting it again or by
// winning the match, unless the match is decided first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/playground/tug_of_war/tug_player.h"

namespace nine {

class HeroMovesTug final : public Component {
 public:
  using Move = Routine (HeroMovesTug::*)();

  void Describe(Fields& fields) override;

  // --- For anyone

  Routine SetPow();
  Routine SetBigSize();

  // --- Those that thin out the rivals or help the team

  Routine RocketShoot();
  Routine BatmanShoot();
  Routine CapShoot();
  Routine CallThunder();
  Routine SilkShoot();
  Routine TheFlashRun();
  Routine SetNarutoSkill();

  // --- Those that win in one pull

  Routine SetGear4();
  Routine SetAngryHulk();
  Routine SetGokuSaiyan();

 private:
  void OnStart() override;
  CharacterAnimationController& Figure() const { return *puller->animationController; }

  void LetGoAs(int hero);
  void TransformAs(int hero);
  void Become(int hero);
  void TakeHold();
  void BackToTheRope();
  void Interrupt();

  Routine Lob(Ref<Node> missile, Ref<Node> target, float turnTo);
  Routine FireRocket(Ref<Node> rocket, Ref<Node> target, Ref<TugPlayer> rival);
  Routine ThrowWeb(Ref<Node> web, Ref<Node> rival);
  Routine WinInOnePull(std::string_view stance, std::string_view heave, float seconds);

  Ref<TugPlayer> puller;
  Ref<Node> props;  // Whatever of these is still in the air.
  Ref<TugPlayer> enemy1;
  Ref<TugPlayer> enemy2;
  Ref<Node> rocket1;
  Ref<Node> rocket2;
  Ref<Node> rocket1_target;
  Ref<Node> rocket2_target;
  Ref<Node> boomObject;
  std::vector<Ref<Node>> silkObjects;
  std::vector<Ref<Node>> enemyObjects;  // Where each web sticks.
  std::vector<Ref<Node>> thunder;
  std::vector<Ref<TugPlayer>> thunderenemyObjects;
  std::string luffyGearDataAsset;  // The rig of Taffy, swollen with sugar.

  std::optional<Vec2> home;  // In the line, while Zip is away from it.
};

}  // namespace nine
