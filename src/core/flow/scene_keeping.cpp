/*
 * Keeps a single root node alive, and tells a run's first game scene from later ones by a shared
 * flag.
 */
#include "core/flow/scene_keeping.h"

#include "framework/ui/ui_manager.h"

namespace nine {
namespace {

constexpr float kLongestLoadingSeconds = 20;

}  // namespace

void PersistentRoot::OnCreate() { CheckInstance() ? node->KeepAcrossScenes() : node->Destroy(); }

void GameSceneManager::OnCreate() {
  if (Shared().checkInstantiateCommonUI) {
    Shared().ReloadAwake();
    UIManager::Instance().ShowDefaultPage();
  }
  CheckInstance();
}

void GameSceneManager::OnStart() {
  // The first start only raises the flag, so neither callback runs until a second scene.
  if (std::exchange(Shared().checkInstantiateCommonUI, true)) Shared().ReloadStart();
}

Routine LoadingPanel::HideLater() {
  co_await Seconds(kLongestLoadingSeconds);
  node->SetActive(false);
}

}  // namespace nine
