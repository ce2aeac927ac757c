// The five skills that the squad's leader can cast, and their cooldown.
#pragma once

#include <vector>

#include "core/characters/character_animation_controller.h"
#include "core/item_spin/all_skin_infor_data.h"
#include "modes/combat/common/skill_character_info.h"

namespace nine {

class CharacterZombieBase;

class CharacterZombieSkillController final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool SkillReady() const { return Time().Reached(readyAt); }
  void UseSkill(ItemGameType type);
  void CountdownSkill(ItemGameType type) { readyAt = Time().Now() + GetTimeCountdownSkill(type); }
  void TakeCooldownFrom(const CharacterZombieSkillController& other) { readyAt = other.readyAt; }
  // Calls off what is left of a cast, but for bolts, which fall all the same.
  void CancelAll();

  // 0 for a skill that is not in the table.
  float GetTimeCountdownSkill(ItemGameType type) const { return Row(type).timeCountdownSkill; }
  float GetTimeSkillEnd(ItemGameType type) const { return Row(type).timeSkillEnd; }
  int GetDameSkill(ItemGameType type) const { return Row(type).dame; }
  // Its name and icon, or null.
  static const ItemGameInfo* GetItemGameInfo(ItemGameType type) { return AllSkinInforData::Find(type); }

  // The bubble, for the skill and for a revive.
  void ActiveShield();
  void DestroyShield();

 private:
  using Ring = std::vector<Vec2>;

  SkillCharacterInfo Row(ItemGameType type) const { return FindSkill(listSkillCharacterInfo, type); }
  bool CanAct() const;
  void BackToIdle();

  Routine ThunderBolt();
  std::vector<Ring> GetPosSpawnThunder() const;
  Routine SpawnWarningThunder(std::vector<Ring> rings);
  Routine SpawnThunder(std::vector<Ring> rings);
  void Hulk();
  void DelayActiveShockware();
  Routine ActiveSlashKatana();
  void DelayDisableSlash();
  void Tumble();

  Ref<CharacterZombieBase> character;
  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<Skeleton> skeletonShield;
  std::vector<SkillCharacterInfo> listSkillCharacterInfo;
  float forceDash = 10;
  int amountListSpawnThunder = 3;         // Rings of bolts.
  float inscreaseRadiusSpawnThunder = 2;  // From one ring to the next.
  int amountSpawnThunder = 5;             // Bolts in the first.

  double readyAt = 0;
  Ref<Node> slashObject;
};

}  // namespace nine
