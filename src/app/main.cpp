// Opens the devices and runs the frame loop.
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/game.h"
#include "app/options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/graphics.h"
#include "platform/log.h"
#include "platform/window.h"

namespace nine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Vsync paces the loop. These hold it back when nothing is drawn, and where a driver ignores vsync.
constexpr std::chrono::milliseconds kMinimisedFrame(50);
constexpr std::chrono::milliseconds kShortestFrame(4);

void RunFrames(Game& game, platform::Window& window) {
  Graphics graphics(window);
  SteadyClock::time_point last = SteadyClock::now();
  while (!game.WantsToQuit()) {
    const SteadyClock::time_point now = SteadyClock::now();
    for (const Event& event : window.PollEvents()) game.Feed(event);
    game.Step(std::chrono::duration<float>(now - last).count());
    last = now;

    if (!window.Minimised()) {
      graphics.Draw();
      graphics.Present();
    }
    std::this_thread::sleep_until(now + (window.Minimised() ? kMinimisedFrame : kShortestFrame));
  }
}

int Play(const Options& options) {
  platform::Window window({.title = "Playground Nine", .size = options.size});
  platform::Rumble rumble;
  platform::DesktopLinks links;
  const std::string dataFolder =
      options.dataFolder.empty() ? platform::UserDataFolder("playground-nine") : options.dataFolder;

  Game game({.seed = std::random_device()(),
             .windowSize = window.PixelSize(),
             .device = {
                 .dataFolder = dataFolder, .offline = options.offline, .haptics = &rumble, .links = &links}});
  Audio().SetDevice(platform::OpenSoundDevice());
  if (!game.Open(options.scene)) return EXIT_FAILURE;
  RunFrames(game, window);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace nine

int main(int argc, char** argv) {
  nine::Options options;
  if (const std::optional<int> exitCode = nine::ParseOptions(argc, argv, options)) return *exitCode;
  try {
    return nine::Play(options);
  } catch (const std::exception& error) {
    nine::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
