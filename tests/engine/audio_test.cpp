#include "support/sound_test.h"

namespace nine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioSourceTest : public SoundTest {
 protected:
  AudioSourceTest() { source.clip = FindClip("Hum"); }

  AudioSource& source = world.Scene().AddChild("Toy").Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForItsLengthInRealTimeWithOrWithoutADevice) {
  Time().SetScale(0);
  source.pitch = 2;
  for (const bool ready : {false, true}) {
    speakers->ready = ready;
    source.Play();
    Step(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Step(0.1f);
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_THAT(played, ElementsAre("Hum", "Hum"));
  EXPECT_THAT(speakers->Files(), ElementsAre("audio/hum"));
}

TEST_F(AudioSourceTest, PlayGoesOnFromAPauseButOtherwiseReplacesOnlyItsOwnClip) {
  source.Play();
  Step(0.8f);
  source.Pause();
  Step(5);
  EXPECT_TRUE(speakers->paused);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  Step(0.1f);
  EXPECT_FALSE(speakers->paused);
  EXPECT_THAT(played, ElementsAre("Hum"));

  source.PlayOneShot(FindClips("Pop")[0]);
  source.clip = FindClips("Pop")[1];
  source.Play();
  Step(0.1f);
  EXPECT_THAT(speakers->Files(), ElementsAre("audio/pop1", "audio/pop2"));
}

TEST_F(AudioSourceTest, ALoopJoinsALateDeviceAndEndsWithItsNode) {
  speakers->ready = false;
  source.loop = true;
  source.Play();
  source.PlayOneShot(FindClip("Pop"));
  Step(0.2f);
  speakers->ready = true;
  Step(3);
  EXPECT_THAT(speakers->Files(), ElementsAre("audio/hum"));

  source.node->Destroy();
  Step(0.1f);
  EXPECT_THAT(speakers->Files(), IsEmpty());
}

TEST_F(AudioSourceTest, VolumesMultiplyAndReachWhatIsAlreadyPlaying) {
  source.Play();
  Step(0.1f);
  source.volume = 0.5f;
  Audio().SetListenerVolume(0.8f);
  Audio().SetLevel(Bus::Master, -20);
  Audio().SetLevel(Bus::SoundFX, -20);
  Audio().SetLevel(Bus::Music, -80);
  Step(0.1f);
  EXPECT_NEAR(speakers->Oldest().volume, 0.004, 1e-6);
}

}  // namespace
}  // namespace nine
