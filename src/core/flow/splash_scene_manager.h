// The start of the game: the title, the music, the network and consent gates, and then the hub.
#pragma once

#include "framework/singletons/singleton.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

// What joins the title once it has stood for a moment.
class SplMenu final : public BaseUIMenu {};

class SplashSceneManager final : public SceneSingleton<SplashSceneManager> {
 public:
  void Describe(Fields& fields) override { fields.Required("logo", logo); }

  // The moment for the full-screen page of other games, just before the hub opens. Connect from a persistent
  // manager; the splash does not wait for the page.
  static Signal<>& OnCrossPromotion();

  // True until the hub has been reached once on this device.
  static bool FirstOpen();
  static void SetFirstOpen(bool value);

  // Tries the network gate again.
  Routine CheckRetry();

  // For trying things out.
  static void UnlockAllMode();
  static void UnlimitedResource();

 private:
  void OnStart() override;

  Routine ShowTitle();
  void LoadFirstScene();
  void PassNetworkGate();
  void LoadLevelStart();
  void LoadScence();

  Ref<Node> logo;
};

}  // namespace nine
