// Every change of scene after the splash: the curtain closes, the screens go, the scene loads, the curtain
// opens.
#pragma once

#include <string>

#include "core/data/mode_game_type.h"
#include "framework/singletons/singleton.h"

namespace nine {

class SceneLoadManager final : public SceneSingleton<SceneLoadManager> {
 public:
  static constexpr std::string_view nameSceneSpl = "Spl";
  // The game ships neither of these two.
  static constexpr std::string_view nameSceneHome = "Home";
  static constexpr std::string_view nameSceneGamePlay = "Level ";
  static constexpr std::string_view nameSceneGameRedGreenLight = "GameRedGreenLight";
  static constexpr std::string_view nameSceneGameGlass = "GameGlassBridge";
  static constexpr std::string_view nameSceneGameCandy = "GameCandy";
  static constexpr std::string_view nameSceneGameTug = "GameTug";
  static constexpr std::string_view nameSceneGameMarbles = "GameBi";
  static constexpr std::string_view nameSceneGameBattle = "GameBattle";
  static constexpr std::string_view nameSceneGameRopeRescue = "GameRopeRescue";
  static constexpr std::string_view nameSceneGameZombie = "GameZombie";
  static constexpr std::string_view nameSceneGameRunSausage = "GameRunSausage";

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
  void LoadSceneHome() { LoadSceneWithName(std::string(nameSceneHome)); }
  void LoadSceneGamePlay() { LoadSceneWithName(std::string(nameSceneGamePlay)); }
  // Asked while a load is closing the curtain, it changes where that load goes.
  void LoadSceneWithName(std::string name);
  void LoadAsyncScene(std::string name) { LoadSceneWithName(std::move(name)); }
  // If that is the scene, leaves an empty one in its place. Then calls back.
  void UnloadSceneWithName(std::string name, Callback<> callBack = {});
  void UnloadAsyncScene(std::string name, Callback<> callBack = {}) {
    UnloadSceneWithName(std::move(name), std::move(callBack));
  }

  bool IsLoading() const { return loading.IsRunning(); }
  bool IsUnloading() const { return unloading.IsRunning(); }

  // Opens the hub, unless the player has just come from it; then it is due next time.
  static void OpenSelectModePopup();

 private:
  Routine Load();
  Routine Unload(std::string name, Callback<> callBack);

  std::string destination;
  Routine loading;
  Routine unloading;
};

}  // namespace nine
