// The skills that a fighter owns, and their cooldowns. Whether it may use one now is the fighter's to say,
// and what each one does is in BattleSkillActions.
#pragma once

#include <vector>

#include "core/data/item_game_info.h"
#include "modes/combat/battle/battle_skill_actions.h"
#include "modes/combat/common/skill_character_info.h"

namespace nine {

class CharacterBattleSkillController final : public Component {
 public:
  struct OwnedSkill {
    ItemGameType type;
    bool ready = true;
  };

  void Describe(Fields& fields) override;

  // In the order they were added: a hero's own comes first.
  const std::vector<OwnedSkill>& GetListSkill() const { return listSkillCountdown; }
  void AddSkill(ItemGameType type);
  void RemoveSkill(ItemGameType type);
  // All but the first.
  void RemoveSkillAdd();

  bool SkillCountdownAvailable(ItemGameType type) const;  // Whether it is owned.
  bool CheckSkillReady(ItemGameType type) const;
  void UseSkill(ItemGameType type);
  // It runs on through a death.
  Routine CountdownSkill(ItemGameType type);

  float GetTimeCountdownSkill(ItemGameType type) const { return Row(type).timeCountdownSkill; }
  float GetTimeSkillEnd(ItemGameType type) const { return Row(type).timeSkillEnd; }
  // Its name and icon, or none for a type that the game does not show.
  const ItemGameInfo* GetItemGameInfo(ItemGameType type) const;

  // --- Wiring, by the fighter as it is loaded

  void SetUpComponent(Ref<CharacterBattle> fighter, Ref<CharacterAnimationController> animation,
                      Ref<CharacterAudioController> audio);
  void SetShieldComponent(Ref<Node> shieldObject, Ref<Skeleton> skeletonShield);

  void ActiveShield() { actions->ActiveShield(); }
  void DestroyShield() { actions->DestroyShield(); }
  void CancelAll() { actions->CancelAll(); }

 private:
  void OnCreate() override { SetupDataSkill(); }

  void SetupDataSkill();
  SkillCharacterInfo Row(ItemGameType type) const { return FindSkill(listSkillCharacterInfo, type); }
  void SetReady(ItemGameType type, bool ready);

  Ref<BattleSkillActions> actions;
  Ref<CharacterAnimationController> characterAnimationControl;
  std::vector<SkillCharacterInfo> listSkillCharacterInfo;
  std::vector<OwnedSkill> listSkillCountdown;
};

}  // namespace nine
