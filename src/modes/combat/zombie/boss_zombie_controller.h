// The giant toy that comes with the last wave. Its moves switch its hitboxes themselves.
#pragma once

#include "modes/combat/zombie/zombie_base.h"

namespace nine {

class BossZombieController final : public ZombieBase {
 public:
  enum class BossZombieName { Boss1, Boss2, Boss3, Boss4, Boss5 };

  BossZombieController();
  void Describe(Fields& fields) override;

  // From the next frame.
  Routine StartWaitFollowPlayer(bool follow);
  // The skin that goes with its name. Each boss's rig wears it from the start.
  void SetSkin();

 private:
  void OnCreate() override;

  const char* ChooseRun() const override { return CharacterState::ZombieRun.front(); }
  const char* ChooseAttack() const override;
  void Collapse() override;

  BossZombieName bossZombieName = BossZombieName::Boss1;
};

}  // namespace nine
