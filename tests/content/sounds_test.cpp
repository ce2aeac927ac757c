/*
 * Checks the baked sounds by name: every listed name must lead to clips whose files exist, the
 * theme must be marked as music, and the doll's songs must have exact lengths.
 */
#include <sstream>

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "support/world_test.h"

namespace nine {
namespace {

// Split at white space, so lines may wrap anywhere between names. Case matters to the list: Die
// and die are separate entries.
constexpr const char* kSoundNames = R"(
    BatmanGun BatmanShot Blood Bomb Boom BossDance BossZombieAppear BossZombieDie BossZombieLaugh BreakCake
    ButtonClick CandyScrape CaptainThrowShield CloneSmoke1 CollectBean CollectCoin CollectDiamond Correct Correct2
    Dash DestroyShield Die DollScan DollTurnIn DollTurnOut FlashPunch FlashSuperSpeed FlashSuperSpeedGlass
    FlashUltimate FootStep Freeze GiantChange Goku GokuCloud GokuFly GunShot Happy_1 Happy_2 Happy_3 HuggyBlack
    HuggyEndBlack Hulk HulkScream HulkShockware Hurt_1 Hurt_2 Hurt_3 Hut_In Hut_Out Idle_1 Idle_2 Idle_3
    IronmanEnergy Kameha Lose LuffyBite LuffyGatling Naruto_mode1 Naruto_mode2 OpenCandyBox PlasmaGunShot
    PlayerLaugh PunchHit PushTug RasenganBallSpawn RevolverGunShots RocketShooting RopeSlide ShieldBattle Slash
    Spiderman_candy Spiderman_fly Spiderman_shoot Spiderman_shoot2 Spiderman_shooted Spiderman_win SuccessMarbles
    SuccessReward Swing SwordWhoosh ThorThunder ThrowHulk Thunder ThunderAccumulation Tick TongueLick UseItem
    Victory VoiceCapThrowShield WheelTick Whistle WhooshHand Wrong YeahMarbles YeahTug ZombieAttackOneHand
    ZombieAttackTwoHand ZombieDie button coundown die drone firework jumpglass moreTime roi spinSFX tiepdat vokinh)";

using Sounds = WorldTest;

TEST_F(Sounds, EveryNameHasAClip) {
  std::istringstream names(kSoundNames);
  for (std::string name; names >> name;) {
    // Needed beside the loop below, which would pass without a check if a name had no clips.
    EXPECT_TRUE(FindClip(name)) << name;
    for (const AudioClip& clip : FindClips(name)) {
      EXPECT_TRUE(Assets().Has(fmt::format("audio/{}", clip.file))) << clip.file;
    }
  }
  EXPECT_TRUE(FindClip("BG").isMusic);
}

// A green light lasts as long as the song, so these lengths are rules of play.
TEST_F(Sounds, TheDollsSongsLastAsLongAsTheirNamesSay) {
  // Goes through nine songs, from DollSong_1.0 and DollSong_1.5 to DollSong_5.0. Halves are exact
  // in a float, so the loop does reach 5.
  for (float seconds = 1; seconds <= 5; seconds += 0.5f) {
    // Allows only rounding error: a clip of 2.49 seconds fails as DollSong_2.5.
    EXPECT_FLOAT_EQ(FindClip(fmt::format("DollSong_{:.1f}", seconds)).length, seconds);
  }
}

}  // namespace
}  // namespace nine
