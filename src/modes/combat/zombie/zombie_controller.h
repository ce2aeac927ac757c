// A common zombie: a mouldy rag doll. One in twenty is a fast one that blows up when it dies.
#pragma once

#include "modes/combat/zombie/zombie_base.h"

namespace nine {

class ZombieController final : public ZombieBase {
 public:
  enum class TypeZombie { Normal, Boom };

  ZombieController();
  void Describe(Fields& fields) override;

  TypeZombie Type() const { return type; }
  // It draws one for itself when it is created.
  void SetType(TypeZombie value);

 private:
  void OnCreate() override;

  const char* ChooseRun() const override;
  const char* ChooseAttack() const override;
  void SetHitbox(bool live) override { attackObject->SetActive(live); }
  void Collapse() override;

  Ref<Node> attackObject;
  Ref<Node> blastWarning;  // Shows how far an exploding one's blast will reach.

  TypeZombie type = TypeZombie::Normal;
  float normalSpeed = 0;
};

// A hitbox of a zombie or a boss.
class ZombieAttackCollider final : public Component {
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace nine
