// Reads one command a line and answers each with one line of JSON. See docs/playtest.md.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/audio/audio_mixer.h"
#include "playtest/console.h"

namespace nine::playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kDeviceWait = std::chrono::seconds(5);
constexpr double kBytesASecond = 44100 * 2 * 2;
constexpr double kFallenBehind = 0.1;  // Seconds. Past this a slow frame is let go, not made up.

// SDL's "disk" driver writes the mix to a file as raw 16-bit stereo at 44.1 kHz, a buffer at a time, in about
// real time. The game keeps to the file's own clock, or a minute of play would go by in one second of sound,
// and each sound's start goes to standard error, timed by that clock.
struct Hearing {
  std::string file;
  double played = 0;  // Seconds of the game, counted from where the file began.

  void Prepare(Setup& setup) {
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
    setup.prepare = [](World&) {
      std::unique_ptr<platform::SoundDevice> device = platform::OpenSoundDevice();
      for (const auto giveUp = Clock::now() + kDeviceWait; !device->IsReady() && Clock::now() < giveUp;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Audio().SetDevice(std::move(device));
    };
  }

  double Heard() const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : double(bytes) / kBytesASecond;
  }

  void Follow(Driver& driver) {
    played = Heard();
    driver.frameEnded.Connect(&driver, [this] {
      played += kFrameSeconds;
      if (Heard() > played + kFallenBehind) played = Heard();
      while (Heard() < played) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Audio().played.Connect(&driver, [this](std::string_view name) {
      std::cerr << fmt::format("sound {:.3f} {}\n", Heard(), name);
    });
  }
};

void AddOptions(CLI::App& app, Setup& setup, Hearing& hearing) {
  const auto setDate = [&setup](const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) throw CLI::ValidationError("--date", "expected YYYY-MM-DDTHH:MM:SS");
    setup.date = *date;
  };
  app.description("Plays Playground Nine without a window, by commands from standard input.");
  app.add_option("--device-id", setup.deviceId, "The identifier that saves are scrambled with");
  app.add_option("--seed", setup.seed, "The same seed and commands give the same game")
      ->capture_default_str();
  app.add_option_function<std::string>("--date", setDate, "The date at the start")
      ->type_name("YYYY-MM-DDTHH:MM:SS");
  app.add_option("--hear", hearing.file, "Plays in real time with sound, and writes the mix to this file")
      ->type_name("FILE");
}

int Serve(Setup setup, Hearing& hearing) {
  if (!hearing.file.empty()) hearing.Prepare(setup);
  Driver driver(setup);
  if (!hearing.file.empty()) hearing.Follow(driver);
  Console console(driver);
  for (std::string line; std::getline(std::cin, line);) {
    if (const std::optional<std::string> answer = console.Run(line)) std::cout << *answer << std::endl;
  }
  return console.AllSucceeded() && driver.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace nine::playtest

int main(int argc, char** argv) {
  nine::Options options;
  nine::playtest::Setup setup;
  nine::playtest::Hearing hearing;
  const auto extend = [&](CLI::App& app) { nine::playtest::AddOptions(app, setup, hearing); };
  if (const std::optional<int> exitCode = nine::ParseOptions(argc, argv, options, extend)) return *exitCode;

  setup.scene = options.scene;
  setup.size = options.size;
  setup.dataFolder = options.dataFolder;
  setup.offline = options.offline;
  try {
    return nine::playtest::Serve(setup, hearing);
  } catch (const std::exception& error) {
    nine::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
