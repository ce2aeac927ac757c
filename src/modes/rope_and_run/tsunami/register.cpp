/*
 * Adds the ten component types of this mode to the registry that the caller passes in.
 */
#include "modes/rope_and_run/tsunami/register.h"

#include "engine/scene/registry.h"
#include "modes/rope_and_run/tsunami/item_base.h"
#include "modes/rope_and_run/tsunami/mode_tsunami_controller.h"
#include "modes/rope_and_run/tsunami/tsunami_course.h"
#include "modes/rope_and_run/tsunami/tsunami_sensors.h"

namespace nine {

// A new component of this mode needs a line of its own here. The sensors and triggers are listed
// beside the runner they report to.
void RegisterTsunami(Registry& registry) {
  registry.Add<AnimPlayerTsunami>();
  registry.Add<CheckGroundPlayer>();
  registry.Add<CheckPushPlayerTsunami>();
  registry.Add<ItemBase>();
  registry.Add<ItemBed>();
  registry.Add<ModeTsunamiController>();
  registry.Add<PlayerTsunami>();
  registry.Add<TriggerDead>();
  registry.Add<TriggerJump>();
  registry.Add<TsunamiCourse>();
}

}  // namespace nine
