// A gunner of the squad. All follow the one joystick, pick their own targets, and fall to a single blow.
#pragma once

#include <vector>

#include "core/characters/character_animation_controller.h"
#include "core/effects/depth_sorting.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "modes/combat/common/combatant.h"
#include "modes/combat/zombie/character_zombie_skill_controller.h"

namespace nine {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kStrandedTag = "PlayerZombieRescue";

// From a figure's feet to where shots are aimed.
inline constexpr Vec2 kChest{0, 1};

class CharacterZombieBase : public Combatant {
 public:
  enum class BodyType { Dynamic, Static };  // A static one cannot be pushed about.

  void Describe(Fields& fields) override;

  bool IsDead() const { return isDead; }
  int OrderLayer() const { return sorter->OrderLayer(); }
  Ref<Node> Target() const { return zombieTransformTarget; }
  Vec2 GetDirectionMove() const { return directionMoveJoystick; }

  virtual void SetSkin(int id) = 0;
  virtual void SetSkinNotMix(int id) = 0;
  void SetTag(std::string_view tag) { node->tag = tag; }
  void SetBodyType(BodyType type) { charRigidBody->kinematic = type == BodyType::Static; }
  void SetSkill(ItemGameType skill) { currentSkillInfo = skill; }
  void CharacterCanMove(bool value) { canMove = value; }
  void CharacterCanShoot(bool value) { canShoot = value; }
  void SetCanAim(bool value) { canAim = value; }
  // All three at once.
  void SetReady(bool value) { canMove = canShoot = canAim = value; }

  // --- Joining and leading

  // It stands fast and calls for help until a member touches it. One that the scene tags so is stranded so
  // from the start.
  void Strand();
  void Rescue();
  void ShowAsLeader() { leaderMark->SetActive(true); }
  // With the skill, and whatever is left of its cooldown.
  void TakeLeadFrom(const CharacterZombieBase& fallen);

  // --- Life and death

  // Only blasts: the squad's own shots and skills pass through it.
  bool TakeBlow(const Blow& blow) override;
  void CheckDead();
  void Revive();
  void Win();
  void CheckEndTimeCountdown();

  // --- Skills

  void UseSkill();
  // Faces right for a positive value and left for a negative one.
  void SetScale(float side);
  // An impulse along the joystick, or else the way it faces.
  void AddForceWithDirection(float force);
  Routine ActiveHulkShockware();
  void DisableHulkShockware();
  Vec2 GetPosSpawnShockwareHulk() const;

 protected:
  static constexpr int kGunTrack = 1;

  virtual void Shoot() = 0;
  virtual void StopShoot() = 0;
  virtual void SpawnBulletShoot() = 0;
  virtual void Idle() = 0;
  // Turns the blaster on the aim point.
  virtual void Aim() = 0;

  float Facing() const { return mainSkeleton->node->Scale().x < 0 ? -1 : 1; }

  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<Skeleton> mainSkeleton;
  Ref<Skeleton> hulkSkeleton;  // The giant that stands in for the body during Grow.
  int skinID = 0;
  bool isShooting = false;
  Ref<Node> zombieTransformTarget;
  Vec2 aimTrans;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void FindEnemy();
  void AnimateLegs();
  void Steer();
  void StandDown();
  void DelayCanAim(float seconds);
  void DelayUsingSkill();
  void Dead();
  void DeativeShieldRevive();
  Routine WaitWin();

  Ref<CharacterZombieSkillController> characterSkillControl;
  Ref<Collider> charCollider;
  Ref<Body> charRigidBody;
  Ref<DepthSorter> sorter;
  Ref<Node> shadowFakeSpriteRender;
  Ref<Node> nameDisplay;  // All that marks it as one of the living.
  Ref<Node> leaderMark;
  bool markPutAway = false;  // While the giant stands in for the body.
  Ref<Node> helpCall;
  Ref<Node> posSpawnShockwareHulk;
  LayerMask characterLayerMask;
  float moveSpeed = 4;
  float shieldReviveTime = 5;

  ItemGameType currentSkillInfo = ItemGameType::None;
  Vec2 directionMoveJoystick{};
  Vec2 posShadowFakeSaved;
  std::vector<Ref<Node>> listZombieFinded;
  bool canMove = false;
  bool canShoot = false;
  bool canAim = false;  // Whether it can be hit.
  bool isRunning = false;
  bool isUsingSkill = false;
  bool isDead = false;
  bool isWin = false;
  bool shieldActivated = false;  // The skill's, good for one hit.
  bool shieldRevive = false;     // Good for any number, until its time is up.
};

}  // namespace nine
