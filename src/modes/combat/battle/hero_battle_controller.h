// The player's fighter. The eleven heroes differ only in their Style.
#pragma once

#include "modes/combat/battle/character_battle.h"

namespace nine {

class HeroBattleController : public CharacterBattle {
 public:
  struct Style {
    ItemGameType skill;
    const char* skin;
    std::array<const char*, 3> attacks = CharacterState::Attack6;  // Down, sideways, up.
    bool hasSword = false;
    bool swingsOnOwnSource = false;  // Its next sound then cuts the swing short.
  };

  explicit HeroBattleController(const Style& style) : CharacterBattle(CharacterType::Player), style(style) {}

  void Attack() override;
  void Idle() override;

 private:
  void OnStart() override;

  void SetSkill() override;
  void SetSkin(int id) override;
  void SetSkinNotMix(int id) override;
  void Move() override;
  void MoveVelocity() override;
  void CountdownSkill(ItemGameType type) override;
  void WaitForAttackEnd();
  void Swing(const char* sound);

  const Style style;
};

}  // namespace nine
