// Small components that look after what lasts from scene to scene, and what must not last.
#pragma once

#include "framework/singletons/singleton.h"

namespace nine {

// Keeps its node across scenes. Any later copy is destroyed, node and all.
class PersistentRoot final : public SceneSingleton<PersistentRoot> {
  void OnCreate() override;
};

// Tells the page switcher, and whoever else asks, that a scene holding one has been loaded before.
class GameSceneManager final : public SceneSingleton<GameSceneManager> {
 public:
  struct Reloads {
    Callback<> ReloadAwake;
    Callback<> ReloadStart;
    bool checkInstantiateCommonUI = false;  // One has started in this run.
  };

  static Reloads& Shared() { return PerRun<Reloads>(); }

 private:
  void OnCreate() override;
  void OnStart() override;
};

// Marks the node that the services hang from.
class QuorvelSceneManager final : public SceneSingleton<QuorvelSceneManager> {};

// A cover that takes itself away in the end, should whoever showed it forget to.
class LoadingPanel final : public Component {
  void OnEnable() override { HideLater(); }
  Routine HideLater();
};

}  // namespace nine
