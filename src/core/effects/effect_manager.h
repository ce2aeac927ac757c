// A scene's shared effects, and the templates that Rope Rescue spawns its people from.
#pragma once

#include "framework/singletons/singleton.h"

namespace nine {

class EffectManager final : public SceneSingleton<EffectManager> {
 public:
  void Describe(Fields& fields) override;

  // A splash and a flying head. `idSkin` is a bot's id, or EffDeath::kPlayerId.
  static void CreateBloodEffect(Vec2 position, int idSkin, float scale = 1);

  // There is only one flash, which is moved to wherever it is wanted.
  Node& GetSwordHit(Vec2 position);
  void DisableSwordHit();

  Prefab vfx_Bomb;
  Prefab people;
  Prefab peopleMenKillZombie;
  Prefab peopleGirlKillZombie;
  Prefab zombie;
  Prefab enemy;

 private:
  Prefab swordHitPrefab = "effects/HitSpark";
  Ref<Node> swordHit;
};

}  // namespace nine
