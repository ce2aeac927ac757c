/*
 * Adds the building's door and its walking figure to the registry that the caller passes in.
 */
#include "modes/rope_and_run/building/register.h"

#include "engine/scene/registry.h"
#include "modes/rope_and_run/building/building_door.h"
#include "modes/rope_and_run/building/character_building_game.h"

namespace nine {

void RegisterBuilding(Registry& registry) {
  registry.Add<BuildingDoor>();
  registry.Add<CharacterBuildingGame>();
}

}  // namespace nine
