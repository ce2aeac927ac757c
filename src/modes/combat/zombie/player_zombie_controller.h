// A gunner's looks and blaster. The player's own figure and every recruit are the selected hero.
#pragma once

#include "engine/skeleton/bone_follower.h"
#include "modes/combat/zombie/character_zombie_base.h"

namespace nine {

class PlayerZombieController final : public CharacterZombieBase {
 public:
  void Describe(Fields& fields) override;

  void SetSkin(int id) override;
  void SetSkinNotMix(int id) override;

 private:
  void OnCreate() override;

  void Shoot() override;
  void StopShoot() override;
  void SpawnBulletShoot() override;
  void Idle() override;
  void Aim() override;

  Ref<BoneFollower> posSpawnBullet;
};

}  // namespace nine
