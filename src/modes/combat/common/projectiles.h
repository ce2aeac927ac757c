// Things that fly straight until they meet a wall. They come from the pool, but are destroyed and never
// return.
#pragma once

#include "core/effects/depth_sorting.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "modes/combat/common/combatant.h"

namespace nine {

class BulletBattleController : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetCharacter(Ref<Node> owner) { character = owner; }
  void SetOrderLayer(int value);
  // Sends it off the way it is turned.
  virtual void MoveBullet();
  // Does nothing to one that is already spent.
  void DestroyBullet();

 protected:
  virtual bool Pierces() const { return false; }
  // The sight or sound of its end.
  virtual void Burst() = 0;

  float speed = 15;
  Ref<Body> rb;
  Ref<Collider> myCollider;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<SortingOrderParticle> order;
  Ref<Node> character;  // Its owner.
  int dame = 1;
};

// "RasenganBall": Smudge's ball of smoke. It swells in the hand, harmless, then bowls through everybody.
class RasenganBallController final : public BulletBattleController {
 public:
  void SetStartBall(float scale, Vec2 heading);
  void MoveBullet() override;

 private:
  bool Pierces() const override { return true; }
  void Burst() override;

  Vec2 direction;
};

// "WebBullet": Bobbin's ball of yarn.
class WebBulletController final : public BulletBattleController {
  void Burst() override;
};

// "Bullet": what the Zombie squad fires.
class BulletController final : public BulletBattleController {
  void Burst() override;
};

}  // namespace nine
