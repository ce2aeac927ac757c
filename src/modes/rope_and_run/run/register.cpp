/*
 * Adds the component types of the run to the registry: the managers and the tool, then the
 * runners, the pieces of track, and the sounds with the traps. Shared bases such as CyclingTrap
 * and StickingTrap are left out, as only the finished traps built on them are added.
 */
#include "modes/rope_and_run/run/register.h"

#include "engine/scene/registry.h"
#include "modes/rope_and_run/run/bot_control.h"
#include "modes/rope_and_run/run/bot_run_sausage_controller.h"
#include "modes/rope_and_run/run/character_run_controller.h"
#include "modes/rope_and_run/run/game_run_manager.h"
#include "modes/rope_and_run/run/game_run_menu.h"
#include "modes/rope_and_run/run/spawn_trap_manager.h"
#include "modes/rope_and_run/run/tool.h"
#include "modes/rope_and_run/run/track_pieces.h"
#include "modes/rope_and_run/run/traps.h"

namespace nine {

// A new component of the run needs a line here, and its header must be reached from the includes
// above, as ItemAudio is through traps.h.
void RegisterRun(Registry& registry) {
  registry.Add<GameRunManager>();
  registry.Add<GameRunMenu>();
  registry.Add<SpawnTrapManager>();
  registry.Add<Tool>();

  registry.Add<BotControl>();
  registry.Add<BotRunSausageController>();
  registry.Add<CharacterRunController>();
  registry.Add<RacerRemains>();

  registry.Add<CheckPoint>();
  registry.Add<Dich>();
  registry.Add<SpawnGround>();
  registry.Add<SpecialItem>();
  registry.Add<TrapInfor>();
  registry.Add<Watter>();

  registry.Add<ItemAudio>();
  registry.Add<StrikeSound>();
  registry.Add<Bepluas>();
  registry.Add<MayDap>();
  registry.Add<TongLao>();
  registry.Add<TrapBua>();
  registry.Add<TrapCuaCang>();
  registry.Add<TrapDaoCatDoc>();
  registry.Add<TrapDaoXoayDeu>();
  registry.Add<TrapMeoHop>();
  registry.Add<TrapMeoQuatay>();
  registry.Add<TrapThangranhcon>();
  registry.Add<TrapVungnuocLacay>();
}

}  // namespace nine
