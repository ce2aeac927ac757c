/*
 * Adds the concrete combat components to the registry it is given, in alphabetical order.
 * BulletBattleController is not among them, because it is abstract and cannot be made by itself;
 * its three derived kinds stand in the list instead.
 */
#include "modes/combat/common/register.h"

#include "engine/scene/registry.h"
#include "modes/combat/common/area_effects.h"
#include "modes/combat/common/dropped_item.h"
#include "modes/combat/common/projectiles.h"

namespace nine {

void RegisterCombat(Registry& registry) {
  registry.Add<BulletController>();
  registry.Add<CoinIngameController>();
  registry.Add<DynamiteController>();
  registry.Add<EventAnimThunder>();
  registry.Add<HulkShockwareBattleController>();
  registry.Add<KnifeBattleController>();
  registry.Add<RasenganBallController>();
  registry.Add<ShockwareBattleController>();
  registry.Add<SlashBattleController>();
  registry.Add<ThunderBattleController>();
  registry.Add<WebBulletController>();
}

}  // namespace nine
