/*
 * Runs the closing animation when retry is clicked, and only once that animation reports its end
 * hides the panel and asks the splash, if there is one, to check the connection again.
 */
#include "core/flow/network_manager.h"

#include "core/flow/splash_scene_manager.h"

namespace nine {

void NetworkManager::Describe(Fields& fields) {
  fields.Required("panel", panel);
  fields.Required("retryButton", retryButton);
  fields.Required("animManager", animManager);
}

void NetworkManager::OnStart() {
  retryButton->OnClick(this, &NetworkManager::RetryButtonClick);
  animManager->OnClose.Connect(this, &NetworkManager::CloseAnimEvent);
}

void NetworkManager::CloseAnimEvent() {
  panel->SetActive(false);
  if (SplashSceneManager::Exists()) SplashSceneManager::Instance().CheckRetry();
}

}  // namespace nine
