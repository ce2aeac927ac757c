/*
 * Hands the registry the component classes of Rope Rescue in a single call, grouped by where they
 * live and what they do.
 */
#include "modes/rope_and_run/rope_rescue/register.h"

#include "engine/scene/registry.h"
#include "modes/rope_and_run/rope_rescue/docks.h"
#include "modes/rope_and_run/rope_rescue/follow.h"
#include "modes/rope_and_run/rope_rescue/follow_kill_zombie.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/hazards.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/load_level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/pickups.h"
#include "modes/rope_and_run/rope_rescue/player_script.h"
#include "modes/rope_and_run/rope_rescue/rag_dolls.h"
#include "modes/rope_and_run/rope_rescue/rope_resuce_menu.h"
#include "modes/rope_and_run/rope_rescue/set_animation_player_kill_zombie.h"
#include "modes/rope_and_run/rope_rescue/stagecraft.h"
#include "modes/rope_and_run/rope_rescue/tutorial.h"

namespace nine {

// The grouping follows lifetimes too: the first list belongs to the scene and outlasts a change of
// level, while what sits inside a level goes when LoadLevel destroys it. A new component of this
// mode belongs in one of these lists, with its header included above.
void RegisterRopeRescue(Registry& registry) {
  // The scene.
  registry.Add<LevelProgressDataRope, LevelRopeManager, LoadLevelRopeManager, RopeCommonUI, RopeResuceMenu>();
  // Every level.
  registry.Add<GameRopeManager, PlayerScript, Rope2D, Tutorial>();
  registry.Add<DockNoel, PeopleOnStart, ReachedPeople>();
  registry.Add<BlackholeManager, SurferAudioManger, TargetZoomCamera>();
  // Who rides the rope, and what they meet.
  registry.Add<Follow, FollowKillZombie, FollowZombie, SetAnimationPlayer, SetAnimationPlayerKillZombie>();
  // The lists name the classes that are placed themselves, so FollowZombie is there but its base
  // RopeRider is not.
  registry.Add<AutoLaser, BoomModeRope, CoinInRope, LaserDetect, LurkingZombie, PeopleToHelp, SawModeRope>();
}

}  // namespace nine
