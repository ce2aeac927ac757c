/*
 * Gives the registry one entry for each component type listed, in alphabetical order. Some of
 * them, such as CutScene and SegmentController, have no include of their own here and arrive
 * through the other headers.
 */
#include "modes/playground/dalgona_candy/register.h"

#include "engine/scene/registry.h"
#include "modes/playground/dalgona_candy/candy_menu.h"
#include "modes/playground/dalgona_candy/candy_mode_game_manager.h"
#include "modes/playground/dalgona_candy/candy_onlooker.h"
#include "modes/playground/dalgona_candy/sugar_slab.h"

namespace nine {

void RegisterDalgonaCandy(Registry& registry) {
  registry.Add<CandyController>();
  registry.Add<CandyMenu>();
  registry.Add<CandyModeGameManager>();
  registry.Add<CandyOnlooker>();
  registry.Add<CandySlotController>();
  registry.Add<CutScene>();
  registry.Add<NeedleController>();
  registry.Add<SegmentController>();
  registry.Add<SugarSlab>();
}

}  // namespace nine
