/*
 * Runs scene changes through a single Load routine that takes its target from destination.
 * LoadMode and ReloadMode turn a game mode into a scene name and end in LoadSceneWithName, which
 * starts the routine only when none is running. OpenSelectModePopup reads a stored flag to decide
 * whether the hub shows, and ReloadMode clears that flag for Rope Rescue.
 */
#include "core/flow/scene_load_manager.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/level/mode_table.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/transition_fx.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr float kCurtainSeconds = 0.5f;
constexpr float kSettleSeconds = 0.1f;  // For the screens to finish closing.

}  // namespace

void SceneLoadManager::LoadMode(ModeGameType mode) {
  GameData::I().SetGameMode(mode);
  LoadSceneWithName(std::string(InfoOf(mode).scene));
}

void SceneLoadManager::ReloadMode() {
  const ModeGameType mode = GameData::I().GameMode();
  if (mode == ModeGameType::RopeRescue) GameConfig::SetIsShowSelectLevelPopup(false);
  LoadMode(mode);
}

void SceneLoadManager::LoadSceneWithName(std::string name) {
  destination = std::move(name);
  LogInfo("Scene {} is loading...", destination);
  if (!IsLoading()) loading = Load();
}

void SceneLoadManager::UnloadSceneWithName(std::string name, Callback<> callBack) {
  unloading = Unload(std::move(name), std::move(callBack));
}

Routine SceneLoadManager::Unload(std::string name, Callback<> callBack) {
  // A name other than the current scene's unloads nothing, but the callback still runs.
  if (World::Current().SceneName() == name) co_await World::Current().LoadScene("Empty");
  callBack();
  LogInfo("Scene {} is unloaded!!!", name);
}

void SceneLoadManager::OpenSelectModePopup() {
  const bool isDue = GameConfig::IsShowSelectLevelPopup();
  GameConfig::SetCanShowBanner(isDue);
  // Raised again on each call, so a cleared flag skips the hub only once.
  GameConfig::SetIsShowSelectLevelPopup(true);
  if (isDue) CanvasManager::Push(GlobalUIInfo::SelectModePopup);
}

Routine SceneLoadManager::Load() {
  ClearAllListener();
  if (TransitionFX::Exists()) TransitionFX::Instance().StartFade();
  co_await RealSeconds(kCurtainSeconds);

  CanvasManager::PopAllLayer(eUILayer::Popup);
  CanvasManager::PopAllLayer(eUILayer::Menu);
  CanvasManager::ClearAllCacheUI();
  co_await RealSeconds(kSettleSeconds);

  // The destination can change while a scene loads, so it is compared again after each one: asked
  // for B during the load of A, this loads A and then B.
  for (std::string loaded; loaded != destination;) {
    loaded = destination;
    co_await World::Current().LoadScene(loaded);
  }
  if (TransitionFX::Exists()) TransitionFX::Instance().EndFade();
  LogInfo("Scene {} is loaded!!!", destination);
}

}  // namespace nine
