// Every change of scene after the splash: the curtain closes, the screens go, the scene loads, the curtain
// opens.
#pragma once

#include <string>

#include "core/data/mode_game_type.h"
#include "framework/singletons/singleton.h"

namespace nine {

class SceneLoadManager final : public SceneSingleton<SceneLoadManager> {
 public:
  // Stores the mode in the record and loads its scene.
  void LoadMode(ModeGameType mode);
  void LoadSceneRedGreenLight() { LoadMode(ModeGameType::RedGreenLight); }
  void LoadSceneTug() { LoadMode(ModeGameType::TugOfWar); }
  void LoadSceneGlass() { LoadMode(ModeGameType::GlassBridge); }
  void LoadSceneCandy() { LoadMode(ModeGameType::DalgonaCandy); }
  void LoadSceneMarbles() { LoadMode(ModeGameType::Marbles); }
  void LoadSceneBattle() { LoadMode(ModeGameType::Battle); }
  void LoadSceneZombie() { LoadMode(ModeGameType::ZombieAttack); }
  void LoadSceneRopeRescue() { LoadMode(ModeGameType::RopeRescue); }
  void LoadSceneRunSausage() { LoadMode(ModeGameType::RunRun); }

  // The same for the mode just played: its next level, or another try. Only Rope Rescue skips the hub.
  void ReloadMode();
  void LoadCurrentScene() { LoadSceneWithName(World::Current().SceneName()); }
  // The game ships neither of these two scenes.
  void LoadSceneHome() { LoadSceneWithName("Home"); }
  void LoadSceneGamePlay() { LoadSceneWithName("Level "); }
  // Asked while a load is closing the curtain, it changes where that load goes.
  void LoadSceneWithName(std::string name);
  // If that is the scene, leaves an empty one in its place. Then calls back.
  Routine UnloadSceneWithName(std::string name, Callback<> callBack = {});

  bool IsLoading() const { return loading.IsRunning(); }

  // Opens the hub, unless the player has just come from it; then it is due next time.
  static void OpenSelectModePopup();

 private:
  Routine LoadAsyncScene();

  std::string destination;
  Routine loading;
};

}  // namespace nine
