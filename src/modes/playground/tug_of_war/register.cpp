/*
 * Hands the registry the component types of Tug of War, one Add per type, so that each can be
 * built from content.
 */
#include "modes/playground/tug_of_war/register.h"

#include "engine/scene/registry.h"
#include "modes/playground/tug_of_war/banana_tug.h"
#include "modes/playground/tug_of_war/hero_moves_tug.h"
#include "modes/playground/tug_of_war/tug_of_war_manager.h"
#include "modes/playground/tug_of_war/tug_of_war_menu.h"
#include "modes/playground/tug_of_war/tug_player.h"
#include "modes/playground/tug_of_war/tug_rope.h"
#include "modes/playground/tug_of_war/tug_win_checker.h"

namespace nine {

void RegisterTugOfWar(Registry& registry) {
  // A new component of this mode needs its own line here, along with its header above.
  registry.Add<BananaTug>();
  registry.Add<HeroMovesTug>();
  registry.Add<TugOfWarManager>();
  registry.Add<TugOfWarMenu>();
  registry.Add<TugPlayer>();
  registry.Add<TugRope>();
  registry.Add<TugWinChecker>();
}

}  // namespace nine
