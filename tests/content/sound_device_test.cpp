// The baked clips through the real mixer, which SDL's "disk" driver lets us hear.
#include "platform/sound_device.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/folders.h"

namespace nine::platform {
namespace {

bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 2000 && !condition(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return condition();
}

// The real mixer, whose every sample SDL's "disk" driver writes to `recording`.
class Speakers : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    device = OpenSoundDevice();
    ASSERT_TRUE(Eventually([&] { return device->IsReady(); }));
  }

  static void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

  const TemporaryFolder folder;
  const std::string recording = folder.Path() + "/heard.raw";
  std::unique_ptr<SoundDevice> device;  // Closed before the folder goes.
};

TEST_F(Speakers, PlaysAndStopsClipsAndStreams) {
  const auto isSounding = [&] {
    constexpr int kLatestBytes = 8192;
    std::ifstream file(recording, std::ios::binary);
    file.seekg(-kLatestBytes, std::ios::end);
    return file && std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
  };

  const std::string clips = ProgramFolder() + "/assets/audio/";
  // Decoded on the device's own thread, and played as soon as it is done.
  device->Prepare(clips + "RopeSlide.1.wav", 1.5f);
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

// The samples that the device has written since `from` samples in.
std::vector<int> Heard(const std::string& recording, size_t from = 0) {
  std::ifstream file(recording, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<int> samples;
  for (size_t at = 2 * from; at + 1 < bytes.size(); at += 2)
    samples.push_back(std::int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8));
  return samples;
}

int Peak(const std::vector<int>& samples) {
  return std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); });
}

TEST_F(Speakers, ManyLoudSoundsAtOnceBendUnderFullScaleAndOneAloneIsLeftAsItIs) {
  const std::string clips = ProgramFolder() + "/assets/audio/";
  VoiceId voice = 0;
  std::vector<int> peaks;
  for (const float volume : {1.f, 0.5f}) {
    const size_t mark = Heard(recording).size();
    device->Play(++voice, {.file = clips + "GunShot.1.wav", .volume = volume});
    Wait(700);
    peaks.push_back(std::abs(Peak(Heard(recording, mark))));
  }
  EXPECT_GT(peaks[0], 32768 / 3);
  EXPECT_NEAR(peaks[0], 2 * peaks[1], peaks[0] / 50) << "a sound alone is not bent";

  const size_t mark = Heard(recording).size();
  for (const char* clip : {"GunShot.1", "RevolverGunShots.1", "Boom.1", "Thunder.1", "Bomb.1", "DollTurnIn.1",
                           "PunchHit.1", "HulkShockware.1", "LuffyBite.1", "TrapPress.1"})
    device->Play(++voice, {.file = clips + clip + ".wav"});
  Wait(700);
  const std::vector<int> pile = Heard(recording, mark);
  EXPECT_GT(std::abs(Peak(pile)), 32768 * 9 / 10);
  EXPECT_LT(std::abs(Peak(pile)), 32767);
}

// The largest jump, on the left, between sound and a stretch of silence: a sound that stops or starts dead
// clicks.
int Edge(const std::vector<int>& samples) {
  constexpr size_t kSilence = 64;  // Frames of nothing but zeros.
  int edge = 0;
  size_t zeros = 0;
  for (size_t at = 0; at < samples.size(); at += 2) {
    if (samples[at] == 0) {
      if (++zeros == kSilence && at >= 2 * kSilence)
        edge = std::max(edge, std::abs(samples[at - 2 * kSilence]));
      continue;
    }
    if (zeros >= kSilence) edge = std::max(edge, std::abs(samples[at]));
    zeros = 0;
  }
  return edge;
}

TEST_F(Speakers, ALoopStartsPausesResumesAndStopsWithoutAClick) {
  device->Play(1, {.file = ProgramFolder() + "/assets/audio/RopeSlide.1.wav", .loop = true});
  Wait(300);
  device->SetPaused(1, true);
  Wait(200);
  device->SetPaused(1, false);
  Wait(300);
  device->Stop(1);
  Wait(200);
  const std::vector<int> heard = Heard(recording);
  EXPECT_GT(Peak(heard), 32768 / 20);
  EXPECT_LT(Edge(heard), Peak(heard) / 100) << "40 dB under the sound itself";
}

// At a change of scene the device lets go of its clips, but not of one that is still sounding.
TEST_F(Speakers, ForgettingClipsKeepsTheOneSoundingAndAForgottenOnePlaysAgain) {
  const auto loudSince = [&](size_t from) { return std::abs(Peak(Heard(recording, from))) > 32768 / 20; };
  const std::string loop = ProgramFolder() + "/assets/audio/RopeSlide.1.wav";

  device->Play(1, {.file = loop, .loop = true});
  device->Play(2, {.file = ProgramFolder() + "/assets/audio/button.1.wav"});
  Wait(400);
  device->ForgetClips();
  size_t heard = Heard(recording).size();
  Wait(300);
  EXPECT_TRUE(loudSince(heard)) << "the loop goes on";
  device->Stop(1);
  Wait(200);
  device->ForgetClips();
  heard = Heard(recording).size();
  device->Play(3, {.file = loop, .loop = true});
  Wait(300);
  EXPECT_TRUE(loudSince(heard)) << "read again";
  device->Stop(3);
}

// The device writes a buffer of this many frames at a time, and the music's volume changes between buffers.
constexpr size_t kBuffer = 1024;

// The loudest sample, on the left, of each buffer.
std::vector<int> BufferPeaks(const std::vector<int>& samples) {
  std::vector<int> peaks;
  for (size_t from = 0; from + 2 * kBuffer <= samples.size(); from += 2 * kBuffer) {
    int peak = 0;
    for (size_t at = from; at < from + 2 * kBuffer; at += 2) peak = std::max(peak, std::abs(samples[at]));
    peaks.push_back(peak);
  }
  return peaks;
}

// As an advert does, or the music switch in the settings. A steady loop, streamed, shows the fade.
TEST_F(Speakers, StreamedMusicTurnedDownAndUpAgainFadesRatherThanStepping) {
  device->Play(1,
               {.file = ProgramFolder() + "/assets/audio/RopeSlide.1.wav", .streamed = true, .loop = true});
  Wait(400);
  device->SetVolume(1, 0);
  Wait(400);
  device->SetVolume(1, 1);
  Wait(400);
  const std::vector<int> peaks = BufferPeaks(Heard(recording));
  const auto begins = std::ranges::find_if(peaks, [](int peak) { return peak > 0; });
  ASSERT_GT(peaks.end() - begins, 30);
  const int steady = *std::max_element(begins + 2, begins + 8);
  ASSERT_GT(steady, 32768 / 20);
  const auto down = std::find(begins + 8, peaks.end(), 0);
  const auto up = std::find_if(down, peaks.end(), [](int peak) { return peak > 0; });
  ASSERT_NE(up, peaks.end());
  EXPECT_LT(down[-1], steady / 4) << "the last buffer before silence";
  EXPECT_LT(*up, steady / 4) << "the first buffer after it";
}

}  // namespace
}  // namespace nine::platform
