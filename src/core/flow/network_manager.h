// The panel that holds the splash back while there is no internet.
#pragma once

#include "engine/ui/button.h"
#include "framework/singletons/singleton.h"
#include "framework/ui/anim_ui_manager.h"

namespace nine {

class NetworkManager final : public SceneSingleton<NetworkManager> {
 public:
  void Describe(Fields& fields) override;

  void ShowPanel() { panel->SetActive(true); }
  // Closes the panel, after which the splash looks again. Ignored while it is closing.
  void RetryButtonClick() { animManager->CloseAnim(); }

 private:
  void OnStart() override;
  void CloseAnimEvent();

  Ref<Node> panel;
  Ref<Button> retryButton;
  Ref<AnimUIManager> animManager;
};

}  // namespace nine
