// Pooled effects that strike whatever is within them. Each hides itself when it is over; whoever took it from
// the pool gives it back.
#pragma once

#include <vector>

#include "core/effects/depth_sorting.h"
#include "engine/animator/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "modes/combat/common/knife_battle_controller.h"

namespace nine {

// An effect that strikes through a hitbox.
class HitboxCarrier : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("dead", dead); }
  void SetDame(int value) { dead->SetDame(value); }

 protected:
  Ref<KnifeBattleController> dead;
};

// "Slash": the ring of the Toy Sword, which widens around its owner.
class SlashBattleController final : public HitboxCarrier {
 public:
  void Describe(Fields& fields) override;
  void EnableSlash(Ref<Node> owner);

 private:
  void DisableColliderWithTime();

  Ref<Node> colliderTrans;
  float scaleColliderTrans = 1;
  float timeScaleColliderTrans = 0.3f;
  float timeDisableCollider = 1;
};

// "Shockware" in Zombie: the giant's landing. Its animation switches the collider.
class ShockwareBattleController final : public HitboxCarrier {
 public:
  void Describe(Fields& fields) override;
  void EnableShockware(Ref<Node> owner);

 private:
  void OnCreate() override;
  void DisableObject();

  Ref<Animator> animator;
  Ref<Collider> myCollider;
  Ref<ParticleEmitter> shockwareParticle;
};

// "Shockware" in Battle: Boulder's quake.
class HulkShockwareBattleController final : public HitboxCarrier {
 public:
  void Describe(Fields& fields) override;
  void EnableShockware(Ref<Node> owner);

 private:
  Routine DisableCollider();
  void DisableObject();

  Ref<Collider> myCollider;
  Ref<Animator> earthquakeDoAnim;
};

// "Thunder": one bolt. Its animation switches the hitbox.
class ThunderBattleController final : public HitboxCarrier {
 public:
  void Describe(Fields& fields) override;

  void EnableThunder(Ref<Node> owner);
  void ShowExplosionThunder();
  void DisableThunder();

 private:
  void OnEnable() override;
  void Play();

  Ref<Animator> animator;
  Ref<Renderer> thunderSpriteRender;
  Ref<ParticleEmitter> mainParticleSystem;
  Ref<ParticleEmitter> explosionParticleSystem;
  std::vector<Ref<SortingOrderParticle>> listSortingOrderParticle;
  bool playOnEnabled = false;
};

// Passes the events of the animator on its node to a bolt.
class EventAnimThunder final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("thunderController", thunderController); }

  void ShowExplosionThunder() { thunderController->ShowExplosionThunder(); }
  void DisableObject() { thunderController->DisableThunder(); }

 private:
  void OnCreate() override;

  Ref<ThunderBattleController> thunderController;
};

// "Dynamite": the blast of a bursting zombie, which spares neither side.
class DynamiteController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Detonate();
  float GetDurationParticle() const { return mainParticle->Duration(); }
  void SetOrderLayer(int value) { order->SetSortingOrder(value); }

 private:
  int dame = 3;
  float radius = 3;
  LayerMask dectectLayermask;
  Ref<ParticleEmitter> mainParticle;
  Ref<SortingOrderParticle> order;
};

}  // namespace nine
