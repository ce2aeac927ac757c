/*
 * Switches music, effects and the overall mute through the audio manager, and checks that each
 * reaches both the saved record and the level of its own bus.
 */
#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "support/sound_test.h"

namespace nine {
namespace {

TEST_F(SoundTest, SettingsReachTheRecordAndTheirOwnLevel) {
  const GameData& record = world.Persistent().AddChild("Record").Add<GameData>();
  AudioManager& manager = world.Persistent().AddChild("Audio").Add<AudioManager>();
  const auto levels = [] {
    return std::array{Audio().Level(Bus::Master), Audio().Level(Bus::Music), Audio().Level(Bus::SoundFX)};
  };
  const auto volumes = [&] {
    return std::array{record.MasterVolume(), record.MusicVolume(), record.SoundFXVolume()};
  };
  // A volume of 1 goes with level 0, and a volume of 0 with level -80.
  const auto silent = testing::FloatEq(-80);

  // Starting a track moves the music level, and must not bring back music that is switched off.
  manager.SetMusic(false);
  manager.PlayMusic("Waltz");
  Step(1);
  EXPECT_FALSE(record.Music());
  EXPECT_THAT(volumes(), testing::ElementsAre(1, 0, 1));
  EXPECT_THAT(levels(), testing::ElementsAre(0, silent, 0));

  manager.SetMusic(true);
  manager.SetSoundFX(false);
  manager.Mute(true);
  // Mute moves the master alone: music keeps its volume of 1 beneath it, and Music() still says
  // on.
  EXPECT_TRUE(record.Music() && !record.SoundFX() && record.MuteAll());
  EXPECT_THAT(volumes(), testing::ElementsAre(0, 1, 0));
  EXPECT_THAT(levels(), testing::ElementsAre(silent, 0, silent));
}

}  // namespace
}  // namespace nine
