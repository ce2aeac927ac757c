/*
 * Sends sound and track names to the audio code, steps the clock and compares what comes out.
 * SoundTest supplies two views of the result: played lists what was started, in order, and
 * speakers shows what is sounding and how loudly. AudioManagerTest adds a manager before each test
 * body runs, while the first test uses the bare SoundTest to do without one.
 */
#include "framework/audio/audio_manager.h"

#include "support/sound_test.h"

namespace nine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public SoundTest {
 protected:
  AudioManager& manager = world.Persistent().AddChild("Audio").Add<AudioManager>();
};

TEST_F(SoundTest, TheShorthandsNeedNoManager) {
  Shot("Pop");
  FadeMusic(false);
  // Exists is asked last, so it also shows that none of the three calls made a manager.
  EXPECT_FALSE(SoundClip("Pop"));
  EXPECT_FALSE(AudioManager::Exists());
}

TEST_F(AudioManagerTest, ANamePlaysOncePerWindowEvenWhilePaused) {
  Time().SetScale(0);
  for (const char* name : {"Pop", "Pop", "Hum", "Nonsense", "Waltz"}) Shot(name);
  Step(0.03f);
  // Only 0.03 s after the first Pop, so still swallowed. Steps of 0.06 s outlast the window, and
  // the loop's eight calls bring the total to 2 + 8 = 10.
  Shot("Pop");
  EXPECT_THAT(played, ElementsAre("Pop", "Hum"));
  EXPECT_THAT(Assets().Missing(), ElementsAre("sound Nonsense"));

  for (int i = 0; i < 8; ++i) {
    Step(0.06f);
    Shot("Pop");
  }
  EXPECT_EQ(played.size(), 10u);
  EXPECT_THAT(speakers->Files(), testing::AllOf(Contains("audio/pop1"), Contains("audio/pop2")));
}

TEST_F(AudioManagerTest, MusicCrossFadesOnceLoopsAndStopsOnAnUnknownTrack) {
  manager.PlayMusic("Waltz");
  Step(0.2f);
  EXPECT_NEAR(speakers->Oldest().volume, 0.67, 0.06);
  manager.PlayMusic("Waltz");
  manager.StopShot();
  Step(5);
  EXPECT_THAT(played, ElementsAre("Waltz"));
  EXPECT_TRUE(speakers->Oldest().loop && speakers->Oldest().streamed);
  EXPECT_EQ(speakers->Oldest().volume, 1);

  manager.PlayMusic("March");
  // A fade takes about 0.3 s, so after 0.05 s the volume is 1 - 0.05 / 0.3 = 0.83, and after 0.2 s
  // it is 0.33 with March not yet on a speaker.
  Step(0.05f);
  EXPECT_NEAR(speakers->Oldest().volume, 0.83, 0.06) << "no drop as the fade begins";
  Step(0.15f);
  EXPECT_THAT(speakers->Files(), ElementsAre("audio/waltz"));
  EXPECT_NEAR(speakers->Oldest().volume, 0.33, 0.06);
  Step(0.2f);
  EXPECT_THAT(speakers->Files(), ElementsAre("audio/march"));

  manager.PlayMusic("Nonsense");
  Step(1);
  EXPECT_THAT(speakers->Files(), IsEmpty());
}

TEST_F(AudioManagerTest, TheLatestFadeWinsAndEndsEvenWhilePaused) {
  manager.PlayMusic("Waltz");
  Step(1);
  FadeMusic(false);
  FadeMusic(true);
  Step(1.2f);
  EXPECT_EQ(speakers->Oldest().volume, 1);

  FadeMusic(false);
  Step(0.5f);
  EXPECT_NEAR(speakers->Oldest().volume, 0.5, 0.03);
  Step(0.6f);
  EXPECT_EQ(speakers->Oldest().volume, 0);

  Time().SetScale(0);
  Step(0.1f);
  FadeMusic(true);
  Step(1);
  EXPECT_EQ(speakers->Oldest().volume, 1);
}

TEST_F(AudioManagerTest, VolumesBecomeDecibels) {
  // 20 * log10(0.5) is -6.02 dB; zero and below stop at -80, above one at 0. The getter maps
  // decibels back linearly, so 0.5 returns as 73.98 / 80 = 0.92.
  for (const auto& [volume, level] : {std::pair{0.5f, -6.02f}, {0, -80}, {-1, -80}, {1, 0}, {3, 0}}) {
    manager.ChangeSFXVolume(volume);
    EXPECT_NEAR(Audio().Level(Bus::SoundFX), level, 0.01) << volume;
    EXPECT_NEAR(MixerAudioManager().GetSoundFXVolumn(), (level + 80) / 80, 0.001) << volume;
  }
}

}  // namespace
}  // namespace nine
