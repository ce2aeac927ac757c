/*
 * Plays whichever mode the test parameter names, mostly with an automatic pilot, and checks rules
 * that such modes share: winning, losing, reviving, difficulty, heroes, items and random input. A
 * test gets a fresh game through Launch or Start, lets Fly or Autoplay bring a level to its
 * result, then reads that result or calls LeaveResult to go round again. The steps share one
 * driver and the game's global state, so whatever a test wants to know of a level must be read
 * before the next Start.
 */
#include "modes/support/finished_mode.h"

#include <numeric>
#include <set>

#include "core/data/game_config.h"
#include "core/flow/global_ui_info.h"
#include "core/item_spin/item_wheel.h"
#include "core/level/mode_table.h"
#include "engine/ui/survey.h"
#include "playtest/adverts.h"
#include "playtest/monkey.h"
#include "playtest/shortcuts.h"

namespace nine {

using namespace playtest;

// Both counts become floats before the division, so that the share keeps its fraction: 15 left of
// 60 gives 0.25.
float ClockToSpare() {
  const Ref<LevelClock> clock = LevelManager::Current()->Countdown();
  return float(clock->TimeCountDown()) / float(clock->GetTimeMax());
}

// Each try is a new game with the next seed: five seeds from 1 are 1 to 5. The attempt is a copy,
// so the caller's seed does not move.
bool FinishedMode::Wins(Attempt attempt) {
  for (int tries = 0; tries < GetParam().seeds; ++tries, ++attempt.seed) {
    Start(Mode(), attempt);
    if (Fly(*driver, {}) == Outcome::Win) return true;
  }
  return false;
}

// The game is not launched anew between tries, so its record carries over. LeaveResult follows
// only a loss, which leaves a win standing for the caller to read.
bool FinishedMode::WinsOnAReplay(const std::function<void()>& enter) {
  for (int tries = 0; tries < GetParam().seeds; ++tries) {
    enter();
    if (Fly(*driver, {}) == Outcome::Win) return true;
    LeaveResult();
  }
  return false;
}

// These two do nothing in a mode that goes from level to level without the hub.
void FinishedMode::PickOnHub() {
  if (IsOpen(GlobalUIInfo::SelectModePopup)) driver->Enter(int(Mode()));
}

void FinishedMode::CloseHub() {
  if (!IsOpen(GlobalUIInfo::SelectModePopup)) return;
  driver->Hub();
  driver->Tap("closeButton");
  driver->Step(2);
}

// The rounds run to the end even if nothing is open, because a screen may still appear late.
// LeaveResult is kept for a result screen, since it waits for the level in play to go away.
void FinishedMode::TidyUp() {
  constexpr int kSeconds = 10;  // Long enough for a wheel, an advert or a scene change to finish.
  for (int second = 0; second < kSeconds; ++second) {
    SkipAdvert(*driver);
    if (ResultScreens() > 0) LeaveResult();
    driver->TapWayOut();
    driver->Step(1);
  }
  // Compared only after the rounds, when a scene change has had its time to finish.
  if (GameData::I().GameMode() != Mode()) LoadMode(*driver, Mode());
}

// Gives a second result four seconds to turn up. It would show as two open screens, or as a win
// turned into a loss.
void FinishedMode::ExpectOneResultToStand() {
  const bool won = IsOpen(kWinScreen);
  driver->Step(4);
  EXPECT_EQ(ResultScreens(), 1);
  EXPECT_EQ(LevelManager::Current()->IsWin(), won);
}

TEST_P(FinishedMode, IsWonAndLostByTapsFromTheSplash) {
  Launch();
  driver->Hub();
  GameData::I().SetDiamond(999);  // To unlock it.
  ASSERT_TRUE(WinsOnAReplay([&] { PickOnHub(); }));
  LeaveResult();
  EXPECT_EQ(GameData::I().Level(Mode()), 1);

  PickOnHub();
  Autoplay(*driver, Outcome::Lose);
  LeaveResult();
  // The record counts levels from 0: the one win made it 1, and the loss must not move it.
  EXPECT_EQ(GameData::I().Level(Mode()), 1);
  EXPECT_EQ(World::Current().SceneName(), InfoOf(Mode()).scene);
}

TEST_P(FinishedMode, IsLostAndWonWithTheHubClosedOverIt) {
  ASSERT_TRUE(Wins({}));
  LeaveResult();
  CloseHub();
  Autoplay(*driver, Outcome::Lose);
  LeaveResult();
  ASSERT_TRUE(WinsOnAReplay([&] { CloseHub(); }));
  LeaveResult();
  // Two wins and a loss between them.
  EXPECT_EQ(GameData::I().Level(Mode()), 2);
}

TEST_P(FinishedMode, PlaysOnToAWinAfterAReviveOrOffersNone) {
  for (int seed = 1; seed <= GetParam().seeds; ++seed) {
    Start(Mode(), {.seed = uint64_t(seed)});
    Autoplay(*driver, Outcome::Lose);
    driver->Step(1);
    ASSERT_EQ(FindButton("btnRevive").has_value(), GetParam().revives);
    // A mode without the offer has passed once the button is known to be absent.
    if (!GetParam().revives) return;
    Revive();
    if (Fly(*driver, {}) == Outcome::Win) return ExpectOneResultToStand();
  }
  FAIL() << "never won after a revive";
}

TEST_P(FinishedMode, EveryLevelIsWonAndLaterOnesAreHarder) {
  std::vector<float> ease;
  for (int level = 0; level < GetParam().levels; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level + 1);
    // Must come before the reading below, which needs the clock of the level just played.
    EXPECT_TRUE(Wins({.level = level, .seed = uint64_t(level + 1)}));
    ease.push_back(GetParam().ease());
  }
  // Sums of equal counts compare like averages. With 30 levels, the first ten are set against the
  // last ten and the middle ten are left out, so one odd level weighs little.
  const int third = GetParam().levels / 3;
  if (third == 0) return;
  EXPECT_GT(std::reduce(ease.begin(), ease.begin() + third), std::reduce(ease.end() - third, ease.end()))
      << testing::PrintToString(ease);
}

// The bar names the level as the player counts it, from 1.
TEST_P(FinishedMode, NamesItsLevelOnItsBar) {
  Start(Mode(), {.level = 4});
  driver->Step(1);
  EXPECT_THAT(VisibleTexts(), testing::Contains(std::string(GetParam().levelTitle) + "5"));
}

TEST_P(FinishedMode, PlaysOnPastTheEndOfItsTable) {
  // No result is asked for here; the level has to load and play, and teardown checks the errors it
  // logged.
  Start(Mode(), {.level = GetParam().levels + 100});
  Fly(*driver, {});
}

TEST_P(FinishedMode, EveryHeroWins) {
  for (int hero = 0; hero < GameConfig::kHeroCount; ++hero) {
    SCOPED_TRACE(testing::Message() << "hero " << hero);
    EXPECT_TRUE(Wins({.hero = hero}));
  }
}

TEST_P(FinishedMode, EveryItemIsUsedAndLeavesOneResult) {
  if (!GetParam().hasWheel) return;
  std::set<ItemGameType> played;
  for (int hero = 0; hero < GameConfig::kHeroCount; ++hero) {
    Launch({.scene = "Empty"});
    for (const WheelPiece& piece : WheelPiecesOf(Mode(), hero)) {
      const ItemGameType item = piece.itemInfo.itemGameType;
      // An item that several heroes share is played once, by the first of them.
      if (!played.insert(item).second) continue;
      SCOPED_TRACE(testing::Message() << NameOf(item) << " of hero " << hero);
      Start(Mode(), {.hero = hero, .item = item});
      Fly(*driver, {});
      EXPECT_EQ(LevelManager::Current()->CurrentItemGame(), GetParam().keepsItem ? item : ItemGameType::None);
      ExpectOneResultToStand();
    }
  }
}

TEST_P(FinishedMode, StaysPlayableUnderAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    Start(Mode(), {.level = 3, .seed = seed});
    Monkey(*driver, 120);
    EXPECT_LE(ResultScreens(), 1);
    // Needed before the pilot flies, as the random taps may have left a result open or another
    // mode loaded.
    TidyUp();
    Fly(*driver, {});
  }
}

}  // namespace nine
