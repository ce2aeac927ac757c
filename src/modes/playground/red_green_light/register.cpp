/*
 * Adds each listed component type to the registry it is given and keeps no state. A new component
 * of this mode needs a line in the function below. EnemyRedGreenLightController, which the mode
 * manager also uses, belongs to the common folder and is not added here.
 */
#include "modes/playground/red_green_light/register.h"

#include "engine/scene/registry.h"
#include "modes/playground/red_green_light/boss_red_green_light_controller.h"
#include "modes/playground/red_green_light/bot_red_green_light_controller.h"
#include "modes/playground/red_green_light/hero_moves_red_green_light.h"
#include "modes/playground/red_green_light/player_red_green_light_controller.h"
#include "modes/playground/red_green_light/red_green_light_menu.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

namespace nine {

void RegisterRedGreenLight(Registry& registry) {
  registry.Add<BossRedGreenLightController>();
  registry.Add<BotRedGreenLightController>();
  registry.Add<HeroMovesRedGreenLight>();
  registry.Add<PlayerRedGreenLightController>();
  registry.Add<RedGreenLightMenu>();
  registry.Add<RedGreenLightModeManager>();
}

}  // namespace nine
