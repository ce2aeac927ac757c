/*
 * Adds the component types of the mode to the registry in one call; some of them arrive through
 * the headers of the manager and the menu.
 */
#include "modes/playground/marbles/register.h"

#include "engine/scene/registry.h"
#include "modes/playground/marbles/game_bi_manager.h"
#include "modes/playground/marbles/game_bi_menu.h"
#include "modes/playground/marbles/hole.h"

namespace nine {

void RegisterMarbles(Registry& registry) {
  registry.Add<Bi>();
  registry.Add<CharacterGameBiController>();
  registry.Add<GameBiManager>();
  registry.Add<GameBiMenu>();
  registry.Add<Hole>();
  registry.Add<MarbleMarker>();
  registry.Add<ShowResult>();
}

}  // namespace nine
