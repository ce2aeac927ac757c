// A fighter in the toy box, hero or bot. It falls to one blow unless its shield is up, and grows on the beans
// of the fallen.
#pragma once

#include <span>

#include "core/characters/character_animation_controller.h"
#include "core/characters/character_type.h"
#include "core/effects/depth_sorting.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "modes/combat/battle/character_battle_skill_controller.h"
#include "modes/combat/battle/fighter_parts.h"
#include "modes/combat/common/combatant.h"

namespace nine {

class BeanItemBattleController;
class CoinIngameController;

class CharacterBattle : public Combatant {
 public:
  explicit CharacterBattle(CharacterType type) : characterType(type) {}

  void Describe(Fields& fields) override;

  bool IsPlayer() const { return characterType == CharacterType::Player; }
  bool IsDead() const { return isDead; }
  bool IsWin() const { return isWin; }
  bool IsInPlay() const { return !isDead && !isWin && !isLose; }
  bool IsBusy() const { return isAttacking || isUsingSkill; }
  // Whether a blow would count now.
  bool CanAim() const { return canAim && IsInPlay() && !reeling.IsRunning(); }
  bool HasShield() const { return shieldActivated; }
  float SizeInscrease() const { return sizeInscrease; }
  int OrderLayer() const { return sorter->OrderLayer(); }
  // 1 to the right, -1 to the left.
  float Facing() const { return facingRight ? 1 : -1; }

  // --- Moving and striking

  // The match has begun.
  virtual void StartMove() { canMove = canAttack = true; }
  void CharacterCanMove(bool value) { canMove = value; }
  void CharacterCanAttack(bool value) { canAttack = value; }
  void CharacterCanAim(bool value) { canAim = value; }
  virtual void Attack() = 0;
  virtual void Idle() = 0;
  // Idles, unless it has gone on to something else.
  void ReturnToIdle();
  void StopMove();

  Vec2 GetDirectionMove() const { return directionMoveJoystick; }
  void SetDirectionMoveJoystick(Vec2 direction) { directionMoveJoystick = direction; }
  // Faces the way that `posX` points. Zero changes nothing.
  void SetScale(float posX);
  // A dash the way it is steered, or a shorter one straight ahead.
  void AddForceWithDirection(float force);
  // The nearest of them, the first of those equally near; none of none.
  Ref<Node> GetClosestEnemy(std::span<const Ref<Node>> fighters) const;

  // --- Where its skills come from. An anchor that its figure lacks reads as the origin.

  Vec2 GetPosSpawnShockwareHulk() const { return PositionOf(posSpawnShockwareHulk); }
  Vec2 GetPosSpawnRasenganBall() const { return PositionOf(posSpawnRasenganBall); }
  Vec2 PosLeftWeb() const { return PositionOf(posLeftWeb); }
  Vec2 PosRightWeb() const { return PositionOf(posRightWeb); }
  // From the arm to the hand that shoots, of length 1.
  Vec2 DirectionLeftWeb() const { return Normalized(PosLeftWeb() - PositionOf(posArmLeftHand)); }
  Vec2 DirectionRightWeb() const { return Normalized(PosRightWeb() - PositionOf(posArmRightHand)); }

  float MoveSpeed() const { return moveSpeed; }
  void InscreaseMoveSpeed(float value) { moveSpeed += value; }
  void ResetMoveSpeed() { moveSpeed = originalMoveSpeed; }
  void InscreaseSizeOfAnotherChar(float value);

  // --- Skills

  void UseSkill(ItemGameType type);
  void SetSkill(ItemGameType type) { characterBattleSkill->AddSkill(type); }
  void RemoveCurrentSkill();  // Keeps only its own skill.
  const auto& GetListSkill() const { return characterBattleSkill->GetListSkill(); }
  // Holds the fighter still, as a skill does, and lets it go.
  void SetWaitSkillTime();
  void SetWaitSkillEnd() { DelayUsingSkill(); }

  // --- How its match ends

  bool TakeBlow(const Blow& blow) override;
  void CheckDead();
  void Revive();
  // The last one standing finishes its blow, and dances.
  void Win();
  // Time is up: it stops at once, and dances after `seconds`.
  void SetDelayWinAnim(float seconds);
  void Lose();
  void ActiveWaypointIndicator(bool active);

  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<CharacterBattleSkillController> characterBattleSkill;
  Ref<CharacterAudioController> characterAudioController;

 protected:
  void OnCreate() override;
  void OnStart() override { SetupStart(); }
  void OnUpdate() override;
  void OnFixedStep() override;

  virtual void SetSkill() = 0;
  virtual void SetSkin(int id) = 0;
  // Without the sword, for the boosters that need both hands.
  virtual void SetSkinNotMix(int id) { SetSkin(id); }
  virtual void Move() = 0;
  virtual void MoveVelocity() = 0;
  virtual void CountdownSkill(ItemGameType type) = 0;
  virtual void DelayUsingSkill();

  // Runs or idles to match the body, which counts as still below `stillSpeed` along both axes.
  void AnimateStride(std::span<const char* const> runs, float stillSpeed, float tempo = 1);
  void SetRunning(bool running);
  void Halt() { charRigidBody->velocity = {}; }

  Ref<Body> charRigidBody;
  Ref<CharacterCanvasController> charCanvasControl;

  int skinID = 0;
  float moveSpeed = 5;
  bool canMove = false;
  bool canAttack = false;
  bool isAttacking = false;

 private:
  void OnTriggerEnter(Collider& other) override;

  void UpdateComponent();
  static Vec2 PositionOf(const Ref<Node>& anchor) { return anchor ? anchor->Position() : Vec2(); }
  void SetupStart();
  void SetSkinIfDisMix();
  void ActiveCollider(bool active) { charCollider->SetEnabled(active); }
  void HitWithPunch() { characterAudioController->PlayClip("PunchHit"); }

  void EatBean(BeanItemBattleController& bean);
  void PickUpCoin(CoinIngameController& coin);
  void DropBeans() const;
  void DropCoins() const;

  Routine BreakShield();
  void Dead();
  void StopFighting();
  Routine DanceWhenFree();
  void Dance();

  const CharacterType characterType;
  Ref<Collider> charCollider;
  Ref<DepthSorter> sorter;
  Ref<Skeleton> mainSkeleton;
  Ref<Node> shadow;
  Ref<Node> nameDisplay;
  Ref<Node> waypointIndicatorObj;
  Ref<ParticleEmitter> dust;
  Ref<Node> posSpawnRasenganBall;
  Ref<Node> posArmLeftHand;
  Ref<Node> posArmRightHand;
  Ref<Node> posLeftWeb;
  Ref<Node> posRightWeb;
  Ref<Node> posSpawnShockwareHulk;

  Vec2 directionMoveJoystick;
  float originalMoveSpeed = 5;
  float sizeInscrease = 0;
  bool facingRight = true;
  bool isRunning = false;
  bool isUsingSkill = false;
  bool isDead = false;
  bool isWin = false;
  bool isLose = false;
  bool canAim = true;
  bool disMixSkin = false;
  bool shieldActivated = false;
  Routine reeling;  // From the blow that broke its shield.
};

}  // namespace nine
