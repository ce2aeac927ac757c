// What a player hears, through the real mixer and SDL's "disk" driver, which writes the mix to a file as
// 16-bit stereo: a crowd that starts the same sound at once, and what is played over the theme.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "support/world_test.h"

#include "engine/audio/audio_source.h"
#include "engine/skeleton/rig.h"

namespace nine {
namespace {

constexpr int kFullScale = 32767;
constexpr int kSampleRate = 44100;

std::vector<std::int16_t> Samples(std::span<const char> bytes) {
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

// The samples of a baked clip, which is 16-bit PCM.
std::vector<std::int16_t> ReadClip(const AudioClip& clip) {
  std::ifstream file(*Assets().Locate(fmt::format("audio/{}", clip.file)), std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], 4);
    if (std::memcmp(&bytes[at], "data", 4) == 0)
      return Samples(std::span(bytes).subspan(at + 8, std::min<size_t>(size, bytes.size() - at - 8)));
    at += 8 + size + (size & 1);
  }
  return {};
}

float Decibels(const std::vector<std::int16_t>& samples, size_t from, size_t count) {
  double sum = 0;
  for (size_t at = from; at < from + count; ++at) sum += double(samples[at]) * samples[at];
  return 10 * std::log10(sum / double(count) / (double(kFullScale) * kFullScale) + 1e-12);
}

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

  // Both speakers, from the first sound on.
  std::vector<std::int16_t> Heard() const {
    std::ifstream file(recording, std::ios::binary);
    std::vector<std::int16_t> samples = Samples(std::vector<char>{std::istreambuf_iterator<char>(file), {}});
    samples.erase(samples.begin(),
                  std::ranges::find_if(samples, [](std::int16_t sample) { return sample != 0; }));
    return samples;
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

// Marbles, Rope Rescue and Run keep the theme playing through a level, so what the player does there, and
// what befalls them, has to stand out over it: each clip's loudest 50 ms against the average of the theme's
// first seconds, which are about as loud as the rest.
TEST_F(CrowdMixTest, WhatHappensInTheModesThatKeepTheThemeStandsAboveIt) {
  constexpr float kAbove = 3;  // dB
  AudioSource& theme = world.Scene().AddChild("Music").Add<AudioSource>();
  theme.bus = Bus::Music;
  theme.clip = FindClip("BG");
  theme.Play();
  Listen(2.5f);
  const std::vector<std::int16_t> music = Heard();
  ASSERT_GT(music.size(), size_t(kSampleRate));
  const float themeLevel = Decibels(music, 0, music.size());

  for (const char* name :
       {"WhooshHand",     "MarbleClick", "MarbleBoing", "Tick",      "Wrong",       "GunShot",
        "Correct",        "Swing",       "SwordWhoosh", "Die",       "YeahMarbles", "CollectCoin",
        "CollectDiamond", "coundown",    "Bomb",        "Hurt_1",    "Hurt_2",      "Hurt_3",
        "TrapSpikes",     "TrapHammer",  "TrapPress",   "TrapBlade", "TrapFire",    "TrapClaw",
        "TrapSpring",     "TrapSaw",     "TrapBubbles"}) {
    for (const AudioClip& clip : FindClips(name)) {
      const std::vector<std::int16_t> samples = ReadClip(clip);
      ASSERT_FALSE(samples.empty()) << clip.file;
      const size_t window = std::min(samples.size(), size_t(kSampleRate / 20));
      float loudest = -120;
      for (size_t from = 0; from + window <= samples.size(); from += window / 10)
        loudest = std::max(loudest, Decibels(samples, from, window));
      EXPECT_GT(loudest, themeLevel + kAbove) << clip.file;
    }
  }
}

// An attack's blow is heard where its sound is loudest, and has to fall when the move's blow lands: the
// move's first event or hitbox. Most attacks start their sound with the move, and some clips serve moves that
// land at different times, heard within what is given here. Others hold it back until it is loudest on the
// blow, which only a clip that is loudest before the blow allows. The bake tells the game where each clip is
// loudest.
using BlowTest = WorldTest;

TEST_F(BlowTest, EachBlowIsHeardWhenItLands) {
  constexpr std::string_view kFolder = "rigs/";
  std::vector<std::string> bosses;
  for (const std::string& path : Assets().List("rigs/zombies")) {
    std::string name = path.substr(kFolder.size(), path.rfind('.') - kFolder.size());
    if (Rig::Named(name).HasMove("attack2")) bosses.push_back(std::move(name));
  }
  ASSERT_GE(bosses.size(), 5);

  struct Blow {
    const char* clip;
    std::vector<std::string> rigs;
    std::vector<std::string> moves;
    float within;  // seconds
    bool heldBack = false;
    bool series = false;  // Of blows, whose first is heard where the clip first comes near its loudest.
  };
  // A bare fist in Battle, whose whoosh is also a marble's throw.
  const auto fist = [](std::string hero, const std::string& moves) {
    return Blow{"WhooshHand", {"heroes/" + hero}, {moves + "1", moves + "2", moves + "3"}, 0.02f, true};
  };
  const Blow blows[] = {
      // A zombie's swipe, and a rag doll's in Rope Rescue.
      {"ZombieAttackOneHand", {"zombies/rag_doll"}, {"attack1"}, 0.05f},
      // The same sound: a boss's swipe lands later, and it holds the sound back.
      {"ZombieAttackOneHand", bosses, {"attack1"}, 0.02f, true},
      // A boss's slam, and not while it still rears up.
      {"ZombieAttackTwoHand", bosses, {"attack2"}, 0.1f, true},
      // A sword in Battle, and a rescuer's on the rope.
      {"SwordWhoosh", {"hero"}, {"battle_attack1", "battle_attack2", "battle_attack3"}, 0.05f},
      {"SwordWhoosh", {"humanoid"}, {"mode7_slash"}, 0.05f},
      fist("taffy", "luffy_battle_attack"),
      fist("rivet", "Ironman_battle_attack"),
      fist("boulder", "hulk_battle_attack"),
      fist("breeze", "goku_battle_attack"),
      fist("volta", "goku_battle_attack"),
      fist("hoot", "batman_battle_attack"),
      fist("mochi", "battle_attack"),
      fist("zip", "theflash_battle_attack"),
      // Heroes' powers in Battle, which start their sounds with their moves.
      {"LuffyGatling", {"heroes/taffy"}, {"luffy_battle_puch"}, 0.03f, false, true},
      {"Kameha", {"heroes/breeze"}, {"goku_battle_kamekameha"}, 0.06f},
      {"CaptainThrowShield", {"heroes/bastion"}, {"mode6_skill"}, 0.06f, false, true},
  };
  for (const Blow& blow : blows) {
    for (const AudioClip& clip : FindClips(blow.clip)) {
      // The middle of its loudest 50 ms.
      const std::vector<std::int16_t> samples = ReadClip(clip);
      const size_t window = kSampleRate / 20;
      ASSERT_GT(samples.size(), window) << clip.file;
      size_t loudest = 0;
      for (size_t from = 0; from + window <= samples.size(); from += window / 10)
        if (Decibels(samples, from, window) > Decibels(samples, loudest, window)) loudest = from;
      const float peak = float(loudest + window / 2) / kSampleRate;
      EXPECT_NEAR(clip.loudest, peak, 0.006f) << clip.file;
      size_t first = 0;
      while (Decibels(samples, first, window) < Decibels(samples, loudest, window) - 6) first += window / 10;
      const float struck = blow.series ? float(first + window / 2) / kSampleRate : peak;

      for (const std::string& name : blow.rigs) {
        Rig& rig = Rig::Named(name);
        for (const std::string& move : blow.moves) {
          ASSERT_TRUE(rig.HasMove(move)) << name << ":" << move;
          const std::vector<Cue>& cues = rig.FindMove(move)->cues;
          const auto lands =
              std::ranges::find_if(cues, [](const Cue& cue) { return cue.kind != Cue::Kind::SwitchOff; });
          ASSERT_NE(lands, cues.end()) << name << ":" << move;
          const float heard = blow.heldBack ? std::max(struck, lands->time) : struck;
          EXPECT_NEAR(heard, lands->time, blow.within) << clip.file << " against " << name << ":" << move;
        }
      }
    }
  }
}

}  // namespace
}  // namespace nine
