// The baked clips through the real mixer, which SDL's "disk" driver lets us hear.
#include "platform/sound_device.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "platform/folders.h"

namespace nine::platform {
namespace {

bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 2000 && !condition(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return condition();
}

TEST(SoundDevice, PlaysAndStopsClipsAndStreams) {
  const TemporaryFolder folder;
  const std::string recording = folder.Path() + "/heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
  const auto isSounding = [&] {
    constexpr int kLatestBytes = 8192;
    std::ifstream file(recording, std::ios::binary);
    file.seekg(-kLatestBytes, std::ios::end);
    return file && std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
  };
  const auto device = OpenSoundDevice();
  ASSERT_TRUE(Eventually([&] { return device->IsReady(); }));

  const std::string clips = ProgramFolder() + "/assets/audio/";
  VoiceId voice = 0;
  for (const Playback& playback : {Playback{.file = clips + "RopeSlide.1.wav", .loop = true, .pitch = 1.5f},
                                   Playback{.file = clips + "BG.1.ogg", .streamed = true, .loop = true}}) {
    SCOPED_TRACE(playback.file);
    device->Play(++voice, playback);
    EXPECT_TRUE(Eventually(isSounding));
    device->SetVolume(voice, 0.0001f);
    EXPECT_TRUE(Eventually(std::not_fn(isSounding)));
    device->SetVolume(voice, 1);
    EXPECT_TRUE(Eventually(isSounding));
    device->SetPaused(voice, true);
    EXPECT_TRUE(Eventually(std::not_fn(isSounding)));
    device->SetPaused(voice, false);
    EXPECT_TRUE(Eventually(isSounding));
    device->Stop(voice);
    EXPECT_TRUE(Eventually(std::not_fn(isSounding)));
  }
}

}  // namespace
}  // namespace nine::platform
