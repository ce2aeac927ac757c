// Opens the devices and runs the frame loop.
#include <cstdlib>
#include <random>

#include "app/frame_loop.h"
#include "app/game.h"
#include "app/options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/sprite_library.h"
#include "platform/log.h"
#include "platform/window.h"

namespace nine {
namespace {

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
  if (const SpriteData* icon = PerRun<SpriteLibrary>().Find("ui/logo/icon")) {
    window.SetIcon(icon->LoadImage(false));
  }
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
