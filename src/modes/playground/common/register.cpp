/*
 * Hands the registry the shared guard and timing bar; another shared component needs its own Add
 * here.
 */
#include "modes/playground/common/register.h"

#include "engine/scene/registry.h"
#include "modes/playground/common/enemy_red_green_light_controller.h"
#include "modes/playground/common/timing_bar.h"

namespace nine {

void RegisterPlayground(Registry& registry) {
  registry.Add<EnemyRedGreenLightController>();
  registry.Add<TimingBar>();
}

}  // namespace nine
