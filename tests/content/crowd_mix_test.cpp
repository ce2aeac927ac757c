// What a player hears when a crowd starts the same sound at once, through the real mixer and SDL's "disk"
// driver, which writes the mix to a file as 16-bit stereo.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "support/world_test.h"

#include "engine/audio/audio_source.h"

namespace nine {
namespace {

constexpr int kFullScale = 32767;

class CrowdMixTest : public WorldTest {
 protected:
  CrowdMixTest() {
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    std::unique_ptr<platform::SoundDevice> device = platform::OpenSoundDevice();
    for (int tries = 0; tries < 1000 && !device->IsReady(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(device->IsReady());
    Audio().SetDevice(std::move(device));
  }

  // The device takes the sound in real time, so the frames keep to it.
  void Listen(float seconds) {
    for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
      Step();
      std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
    }
  }

  // The loudest sample heard so far.
  int Peak() const {
    std::ifstream file(recording, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    int peak = 0;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
      const auto sample = std::int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
      peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
  }

  const platform::TemporaryFolder folder;
  const std::string recording = folder.Path() + "/heard.raw";
};

TEST_F(CrowdMixTest, ASquadFiringAtOnceIsNoLouderThanAFewShots) {
  const std::span<const AudioClip> shots = FindClips("GunShot");
  AudioSource& alone = world.Scene().AddChild("Guard").Add<AudioSource>();
  alone.PlayOneShot(shots[0]);
  Listen(1);
  const int onePeak = Peak();
  ASSERT_GT(onePeak, kFullScale / 10);

  std::vector<AudioSource*> squad;
  for (int guard = 0; guard < 60; ++guard)
    squad.push_back(&world.Scene().AddChild("Guard").Add<AudioSource>());
  for (size_t guard = 0; guard < squad.size(); ++guard)
    squad[guard]->PlayOneShot(shots[guard % shots.size()]);
  Listen(1);
  const int crowdPeak = Peak();
  // A volley that went on for a second, a shot a frame.
  for (AudioSource* guard : squad) {
    guard->PlayOneShot(shots[0]);
    Listen(kFrame);
  }
  EXPECT_LT(crowdPeak, onePeak * 5 / 4);
  EXPECT_LT(Peak(), onePeak * 3 / 2);
  EXPECT_LT(Peak(), kFullScale);
}

}  // namespace
}  // namespace nine
