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
    // At pitch 2 the clip ends between 0.45 and 0.55 s, about half of its length, although the
    // game's time stands still.
    EXPECT_TRUE(source.IsPlaying());
    Step(0.1f);
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_THAT(played, ElementsAre("Hum", "Hum"));
  // One file for two playings: the round without a device ran its full time but left no voice
  // behind.
  EXPECT_THAT(speakers->Files(), ElementsAre("audio/hum"));
}

TEST_F(AudioSourceTest, AnOpeningDeviceGetsTheSoundsToPrepareOneAFrameOnceItIsReady) {
  speakers->ready = false;
  Audio().Prepare("Pop");
  Audio().Prepare("Pop");    // Waits only once.
  Audio().Prepare("Waltz");  // Music is read as it plays.
  Step();
  EXPECT_THAT(speakers->prepared, IsEmpty());
  speakers->ready = true;
  Step();
  // Pop stands for two files, and one frame takes one of them.
  EXPECT_THAT(speakers->prepared, ElementsAre("audio/pop1"));
  Step(0.5f);
  EXPECT_THAT(speakers->prepared, ElementsAre("audio/pop1", "audio/pop2"));
  Audio().Prepare("Hum");
  // With a ready device and nothing waiting, the sound is prepared at once, without a step.
  EXPECT_THAT(speakers->prepared, ElementsAre("audio/pop1", "audio/pop2", "audio/hum"));
  EXPECT_THAT(speakers->Files(), IsEmpty());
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
  // A single entry shows that the second Play went on with the paused sound and did not start
  // another.
  EXPECT_THAT(played, ElementsAre("Hum"));

  source.PlayOneShot(FindClip("Hum"));
  source.clip = FindClips("Pop")[1];
  source.Play();
  Step(0.1f);
  // The one shot of Hum is still there: Play with a new clip ends the voice of the source's former
  // clip and leaves one shots alone.
  EXPECT_THAT(speakers->Files(), ElementsAre("audio/hum", "audio/pop2"));
}

TEST_F(AudioSourceTest, ALoopJoinsALateDeviceAndEndsWithItsNode) {
  speakers->ready = false;
  source.loop = true;
  source.Play();
  source.PlayOneShot(FindClip("Pop"));
  Step(0.2f);
  speakers->ready = true;
  Step(3);
  // The loop started before the device was ready and is heard all the same; nothing is left of the
  // one shot.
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
  // 0.5 of the source times 0.8 of the listener, times 0.1 for each of the two levels of -20,
  // makes 0.004. The music level has no part in it.
  EXPECT_NEAR(speakers->Oldest().volume, 0.004, 1e-6);
}

TEST_F(AudioSourceTest, ACrowdOfOneSoundIsHeardAsAFewVoicesButEachSourceStillPlays) {
  std::vector<AudioSource*> crowd;
  for (int i = 0; i < 10; ++i) crowd.push_back(&world.Scene().AddChild("Guard").Add<AudioSource>());
  for (AudioSource* guard : crowd) guard->PlayOneShot(FindClip("Pop"));
  source.loop = true;
  source.clip = FindClip("Pop");
  source.Play();
  Step();
  EXPECT_EQ(speakers->voices.size(), 2u) << "one shot, and the loop, which is never held back";
  EXPECT_TRUE(std::ranges::all_of(crowd, &AudioSource::IsPlaying));
  // Ten guards and the loop: those held back count as played as well.
  EXPECT_EQ(played.size(), 11u);

  // One a frame, for a second: a new voice every few frames, and never more than a few at once.
  source.Stop();
  size_t most = 0;
  for (int frame = 0; frame < 60; ++frame) {
    crowd[frame % crowd.size()]->PlayOneShot(FindClip("Pop"));
    Step();
    most = std::max(most, speakers->voices.size());
  }
  EXPECT_EQ(most, 4u);
  // The highest voice still there has a number above 15, so new ones kept starting throughout the
  // second.
  EXPECT_GT(speakers->voices.rbegin()->first, platform::VoiceId(15));

  // Another sound is not held back by this one.
  crowd[0]->PlayOneShot(FindClip("Hum"));
  Step();
  EXPECT_EQ(speakers->Files().back(), "audio/hum");
}

}  // namespace
}  // namespace nine
