// A new player's way through the game, and what a long sitting leaves behind.
#include <malloc.h>

#include "core/data/game_config.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/mode_table.h"
#include "engine/audio/audio_mixer.h"
#include "engine/time/clock.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/canvas_manager.h"
#include "platform/folders.h"
#include "whole_game/whole_game.h"

// Only there under the sanitizers, whose allocator takes the place of the C library's.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace nine {
namespace {

using namespace playtest;

// The first mode not yet won, if it is open or affordable; otherwise the open one that has been played least.
ModeGameType NextToPlay() {
  const GameData& record = GameData::I();
  const auto& prices = RemoteConfigHolder::Instance().selectModeConfig.diamondUnlock;
  for (const ModeGameType mode : kAllModes) {
    if (record.Level(mode) == 0 && (record.Unlocked(mode) || record.Diamond() >= prices.at(size_t(mode))))
      return mode;
  }
  return std::ranges::min(kAllModes, {}, [&](ModeGameType mode) {
    return std::pair(!record.Unlocked(mode), record.Level(mode) + record.Losses(mode));
  });
}

bool HasWonEveryMode() {
  const auto isWon = [](ModeGameType mode) {
    return GameData::I().Unlocked(mode) && GameData::I().Level(mode) > 0;
  };
  return std::ranges::all_of(kAllModes, isWon);
}

TEST(Career, EarnsAndWinsEveryModeByTapsAloneAndIsStillThereNextTime) {
  constexpr int kMostLevels = 45;
  for (const uint64_t seed : Seeds()) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const platform::TemporaryFolder folder;
    const playtest::Setup setup{.seed = seed, .dataFolder = folder.Path()};
    {
      SoundGame game(setup);
      game.driver.Hub();
      int wins = 0;
      int levels = 0;
      for (; levels < kMostLevels && !HasWonEveryMode(); ++levels) {
        game.driver.Enter(int(NextToPlay()));
        wins += Fly(game.driver, {}) == Outcome::Win;
        GoToHub(game.driver);
      }
      LogInfo("Seed {}: {} wins in {} levels and {:.0f} minutes", seed, wins, levels, Time().RealNow() / 60);
    }
    const SoundGame nextTime(setup);
    EXPECT_TRUE(HasWonEveryMode());
  }
}

struct Footprint {
  int nodes;
  int listeners;
  int64_t bytes;
};

int64_t BytesIn(const std::vector<std::string>& names) {
  auto bytes = int64_t(names.capacity() * sizeof(std::string));
  for (const std::string& name : names) {
    if (name.capacity() > std::string().capacity()) bytes += int64_t(name.capacity()) + 1;
  }
  return bytes;
}

int64_t HeapBytes() {
  if (__sanitizer_get_current_allocated_bytes) return int64_t(__sanitizer_get_current_allocated_bytes());
  const struct mallinfo2 heap = mallinfo2();
  return int64_t(heap.uordblks + heap.hblkhd);
}

// The listeners are those of the signals that outlast a scene. The driver's own notes are not the game's.
Footprint Measure(const Driver& driver) {
  const World& world = World::Current();
  return {.nodes = world.NodeCount(),
          .listeners = world.sceneLoaded.Count() + world.sceneUnloaded.Count() + Audio().played.Count() +
                       CanvasManager::EventOnMenuPushed().Count() +
                       CanvasManager::EventOnMenuPopped().Count(),
          .bytes = HeapBytes() - BytesIn(driver.Sounds()) - BytesIn(driver.Events())};
}

// Ten changes of scene: each mode, left in the middle of play, and then the hub over the first.
// Every tour has the same luck, so that a later one calls for nothing new.
void TourTheModes(Driver& driver) {
  Random() = driver.Dice() = Generator();
  constexpr float kSecondsOfPlay = 4;
  for (const ModeGameType mode : kAllModes) {
    GameData::I().SetUnlocked(mode, true);
    GameData::I().SetLevel(mode, 0);
    GameConfig::SetIsShowSelectLevelPopup(false);
    SceneLoadManager::Instance().LoadMode(mode);
    ASSERT_TRUE(driver.StepUntil([] { return !SceneLoadManager::Instance().IsLoading(); }, 10));
    ASSERT_EQ(World::Current().SceneName(), InfoOf(mode).scene);
    FlyFor(driver, kSecondsOfPlay);
  }
  SceneLoadManager::Instance().LoadMode(ModeGameType::RedGreenLight);
  driver.Hub();
}

TEST(LongSitting, HoldsNoMoreAfterTwoHundredScenesThanAfterTwenty) {
  // Lists keep the room they once needed.
  constexpr int64_t kSlackBytes = 24 * 1024;
  SoundGame game({});
  game.driver.Hub();
  for (int tour = 0; tour < 2; ++tour) TourTheModes(game.driver);
  const Footprint early = Measure(game.driver);
  for (int tour = 2; tour < 20; ++tour) TourTheModes(game.driver);
  const Footprint late = Measure(game.driver);

  LogInfo("{} then {} nodes, {} then {} bytes", early.nodes, late.nodes, early.bytes, late.bytes);
  EXPECT_EQ(late.nodes, early.nodes);
  EXPECT_EQ(late.listeners, early.listeners);
  EXPECT_LE(late.bytes, early.bytes + kSlackBytes);
}

}  // namespace
}  // namespace nine
