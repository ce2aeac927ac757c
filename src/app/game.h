// The whole game in one World, with no window or loop of its own: whoever runs it feeds it events and time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "platform/date_time.h"
#include "platform/events.h"

namespace nine {

struct GameSetup {
  uint64_t seed = 1;
  Size windowSize{1280, 720};  // Pixels.
  DeviceSetup device;
  std::optional<DateTime> startDate;      // If given, the date runs on from it as frames are stepped.
  std::vector<std::string> assetFolders;  // Searched before the game's own.
  // Runs before any manager is made: the moment to provide a service other than the built-in one.
  std::function<void(World&)> prepare;
};

class Game {
 public:
  // It begins in an empty scene, with the managers that last for the run. Throws std::runtime_error, worded
  // for the player, if it cannot begin.
  explicit Game(const GameSetup& setup);
  ~Game();

  // False, with the reason logged, if the scene is absent or broken.
  bool Open(const std::string& scene) { return world.LoadSceneNow(scene); }

  // Input takes effect in the next Step.
  void Feed(const Event& event);
  void Step(float realSeconds);
  bool WantsToQuit() const { return wantsToQuit; }

 private:
  World world;
  bool wantsToQuit = false;
};

}  // namespace nine
