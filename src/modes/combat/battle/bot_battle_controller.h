// A rival. It wanders, runs at whoever comes near, strikes once, and loses interest for a moment.
#pragma once

#include "engine/physics/layers.h"
#include "modes/combat/battle/character_battle.h"

namespace nine {

class BotBattleController final : public CharacterBattle {
 public:
  BotBattleController() : CharacterBattle(CharacterType::Bot) {}

  void Describe(Fields& fields) override;

  // Before it is created, when it takes its skill.
  void SetCanUseSkill(bool value) { isCanUseSkill = value; }
  void StartMove() override;
  void Attack() override;
  void Idle() override;

 private:
  enum class Steering { Resting, Wandering, Chasing };

  void OnStart() override;

  void SetSkill() override;
  void SetSkin(int id) override;
  void Move() override;
  void MoveVelocity() override;
  void CountdownSkill(ItemGameType type) override;
  void DelayUsingSkill() override;

  void RaycastCharacter();
  void RandomMove();
  void MoveToTarget();
  void MoveToCharacterTarget();
  void StandStill();
  // Then it wanders off.
  void Rest();
  Routine DelayAttack();
  void DelayAttacking();  // The stroke is over.
  const char* ChooseStroke() const;

  LayerMask characterLayerMask;
  bool isCanUseSkill = false;

  ItemGameType currentSkillInfo = ItemGameType::None;
  Steering steering = Steering::Resting;
  Ref<CharacterBattle> characterTarget;
  Vec2 targetMove;
  Vec2 direction;
  float timeMoveRandomTarget = 0;  // Seconds of wandering left.
  bool attackWithCharacter = false;
  Timer rest;
};

}  // namespace nine
