// Anyone on the rope: the player, a team-mate, a double or a rival.
#pragma once

#include <string>

#include "core/characters/character_animation_controller.h"
#include "engine/physics/body.h"

namespace nine {

class TugPlayer final : public Component {
 public:
  void Describe(Fields& fields) override;

  void BecomeHero(int skinId);
  int Hero() const { return hero; }
  void ShowAura(bool shown);
  void ActiveShadowFake(bool shown) { shadowFakeObject->SetActive(shown); }

  bool HoldsRope() const { return !isDead && !isShooting; }
  // Where the rope runs through the hands.
  Vec2 Grip() const;

  // Encased in ice, or wound up in yarn. Either holds its pose for good.
  Routine SetFreeze();
  void SetSilk();

  // Loses the rope and falls on the spot.
  void KnockOff();
  void Dead();
  bool IsDead() const { return isDead; }
  void Win();

  Ref<CharacterAnimationController> animationController;
  Ref<Skeleton> mainSkeleton;

  // While either is set, a pull does not show.
  bool isShooting = false;  // Busy with an item.
  bool isHulk = false;      // Transformed, for the rest of the match.

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void SetSkin();
  void SetAnim();
  std::string GetPrefixAnimName() const;
  bool CanPull() const { return !isShooting && !isHulk && !isFreeze && !isDead; }
  void IdleTug();
  void Tug();
  void Fall();

  bool realPlayer = false;
  Ref<Body> body;  // Off until it falls.
  Ref<Node> shadowFakeObject;
  Ref<Node> scuff;  // The dust at its heels.
  Ref<Skeleton> iceFx;
  Ref<Node> powGoku;  // The aura of Power Up.

  int hero = -1;  // A skin id, unless it is a bot.
  bool isFreeze = false;
  bool isDead = false;
  Timer nextTug;
};

}  // namespace nine
