// Opens the devices and runs the frame loop.
#include <cstdlib>
#include <future>
#include <mutex>
#include <random>

#include <fmt/core.h>

#include "app/frame_loop.h"
#include "app/game.h"
#include "app/options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/data.h"
#include "engine/render/sprite_library.h"
#include "platform/gpu.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/window.h"

namespace nine {
namespace {

// Null if the scene does not open.
std::unique_ptr<Game> Load(const GameSetup& setup, const std::string& scene) {
  auto game = std::make_unique<Game>(setup);
  return game->Open(scene) ? std::move(game) : nullptr;
}

// The first error logged while it lives, from any thread: what a scene that does not open says of itself.
class FirstError {
 public:
  std::string Text() {
    const std::scoped_lock lock(mutex);
    return text;
  }

 private:
  std::mutex mutex;
  std::string text;
  const LogListener listener{[this](LogLevel level, std::string_view message) {
    if (level != LogLevel::Error) return;
    const std::scoped_lock lock(mutex);
    if (text.empty()) text = message;
  }};
};

std::runtime_error DamagedFiles(std::string_view which) {
  return std::runtime_error(fmt::format(
      "Some of its files are missing or damaged ({}). Installing it again puts them right.", which));
}

int PlayIn(platform::Window& window, const Options& options, bool& hasStarted) {
  platform::Rumble rumble;
  platform::DesktopLinks links;
  const std::string dataFolder =
      options.dataFolder.empty() ? platform::UserDataFolder("playground-nine") : options.dataFolder;
  const GameSetup setup{
      .seed = std::random_device()(),
      .windowSize = window.PixelSize(),
      .device = {.dataFolder = dataFolder, .offline = options.offline, .haptics = &rumble, .links = &links}};

  // Starting OpenGL is the longest wait of all, and has to be done on this thread. The game loads meanwhile.
  FirstError firstError;
  std::future<std::unique_ptr<Game>> loading = std::async(std::launch::async, Load, setup, options.scene);
  platform::Gpu gpu(window);
  std::unique_ptr<Game> game;
  try {
    game = loading.get();
  } catch (const DataError& error) {
    throw DamagedFiles(error.what());
  }
  if (!game) throw DamagedFiles(firstError.Text());

  if (const SpriteData* icon = PerRun<SpriteLibrary>().Find("ui/logo/icon")) {
    window.SetIcon(icon->LoadImage(false));
  }
  Audio().SetDevice(platform::OpenSoundDevice());
  hasStarted = true;
  RunFrames(*game, window, gpu);
  return EXIT_SUCCESS;
}

// Started from the desktop, the game has no terminal to say why it cannot go on, so it says so over its
// window.
int Play(const Options& options) {
  platform::Window window({.title = "Playground Nine", .size = options.size});
  bool hasStarted = false;
  try {
    return PlayIn(window, options, hasStarted);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    window.ShowError(hasStarted ? "Playground Nine has stopped" : "Playground Nine cannot start",
                     error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace nine

int main(int argc, char** argv) {
  nine::platform::HandBackLargeBlocks();
  nine::Options options;
  if (const std::optional<int> exitCode = nine::ParseOptions(argc, argv, options)) return *exitCode;
  try {
    return nine::Play(options);
  } catch (const std::exception& error) {
    nine::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
