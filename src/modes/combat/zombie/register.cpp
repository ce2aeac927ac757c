/*
 * Adds eight component types in one call, among them ZombieAttackCollider, which shares a header
 * with ZombieController. ZombieBase is not added: it is abstract, and is met only through the
 * classes derived from it.
 */
#include "modes/combat/zombie/register.h"

#include "engine/scene/registry.h"
#include "modes/combat/zombie/boss_zombie_controller.h"
#include "modes/combat/zombie/player_zombie_controller.h"
#include "modes/combat/zombie/rescue_pointer.h"
#include "modes/combat/zombie/zombie_controller.h"
#include "modes/combat/zombie/zombie_menu.h"
#include "modes/combat/zombie/zombie_mode_manager.h"

namespace nine {

void RegisterZombie(Registry& registry) {
  registry.Add<BossZombieController>();
  registry.Add<CharacterZombieSkillController>();
  registry.Add<PlayerZombieController>();
  registry.Add<RescuePointer>();
  registry.Add<ZombieAttackCollider>();
  registry.Add<ZombieController>();
  registry.Add<ZombieMenu>();
  registry.Add<ZombieModeManager>();
}

}  // namespace nine
