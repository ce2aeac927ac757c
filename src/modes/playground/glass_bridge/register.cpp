/*
 * Adds the mode's component types to the registry in three groups: the bridge with its manager,
 * drone and camera; the jumpers with their moves; the menu and turn strip. A new component that
 * content files name has to be added here as well.
 */
#include "modes/playground/glass_bridge/register.h"

#include "engine/scene/registry.h"
#include "modes/playground/glass_bridge/bridge_camera.h"
#include "modes/playground/glass_bridge/bridge_glass_game_menu.h"
#include "modes/playground/glass_bridge/game_glass_gridge_manager.h"
#include "modes/playground/glass_bridge/load_icon_item_in_mode.h"
#include "modes/playground/glass_bridge/show_turn_manager.h"

namespace nine {

void RegisterGlassBridge(Registry& registry) {
  registry.Add<GameGlassGridgeManager, StepInGlass, GlassBehaviour, DroneController, BridgeCamera>();
  registry.Add<CharacterGlassBridgeController, HeroMovesGlassBridge, Tether>();
  registry.Add<BridgeGlassGameMenu, LoadIconItemInMode, ShowTurnManager, TurnItemUI>();
}

}  // namespace nine
