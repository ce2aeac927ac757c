/*
 * Plays the glass bridge mode through a driver that steps game time and taps buttons by name, then
 * checks the outcome on the mode's managers and on the screen. Tests that need a jump mostly begin
 * with StepUp, which starts a level and waits out the queue until the player may go, and move on
 * with Cross, which learns the safe sides from the panels. The player's place in the queue varies
 * with the seed, so tests that need a certain place try seeds until they get it.
 */
#include "engine/data/assets.h"
#include "engine/ui/survey.h"
#include "modes/playground/glass_bridge/game_glass_gridge_manager.h"
#include "modes/playground/glass_bridge/show_turn_manager.h"
#include "modes/support/finished_mode.h"
#include "playtest/shortcuts.h"

namespace nine {
namespace {

using namespace playtest;
using enum ItemGameType;
using enum GlassSide;
using testing::Contains;
using testing::Not;

constexpr ModeGameType kMode = ModeGameType::GlassBridge;

INSTANTIATE_TEST_SUITE_P(GlassBridge, FinishedMode,
                         testing::Values(ModeRow{
                             .mode = kMode, .levels = 30, .hasWheel = true, .seeds = 30}));

struct HeroItem {
  int hero;
  ItemGameType item;
};

constexpr HeroItem kWaysAcross[] = {
    {0, LuffyPower}, {1, SilkPullBody}, {2, NinjaTele}, {3, IronmanFly},        {4, HulkJump},
    {5, GokuFly},    {6, HammerFly},    {7, BatmanFly}, {8, ItemGameType::Fly}, {10, FlashRun}};

class GlassBridge : public ModeTest {
 protected:
  static GameGlassGridgeManager& Manager() { return GameGlassGridgeManager::Instance(); }
  static CharacterGlassBridgeController& Player() { return *Manager().player; }
  static LevelClock& Clock() { return *Manager().Countdown(); }
  static StepInGlass& Row(int index) { return *Manager().listStep.at(size_t(index)); }
  // Looks at the left panel alone, so it relies on exactly one panel of a row being breakable: if
  // Left can break the answer is Right, otherwise Left.
  static GlassSide SafeSide(int row) { return Row(row).Panel(Left).canBreak ? Right : Left; }

  void Play() {
    driver->TapWhenReady("playButtonEvent");
    ASSERT_TRUE(driver->StepUntil([] { return Manager().IsPlayGame(); }, 2));
  }

  // Returns with the player next to jump. The buttons appear once the bots ahead have gone, which
  // may take up to 40 s. A failed wait ends this helper but not the test that called it.
  void StepUp(const Attempt& attempt = {}) {
    Start(kMode, attempt);
    Play();
    ASSERT_TRUE(driver->StepUntil([] { return FindButton("btnLeft").has_value(); }, 40));
    driver->Step(0.4f);
  }

  void Press(GlassSide side) { driver->Tap(side == Left ? "btnLeft" : "btnRight"); }

  // Takes the row from the player's jump count, so it carries on from wherever the player stands:
  // after one jump, Cross(2) presses the safe sides of rows 1 and 2. The 0.5 s lets each jump
  // land, since a press in the air is not counted. Asking for more rows than are left makes at()
  // throw in Row.
  void Cross(int rows) {
    for (; rows > 0; --rows) {
      Press(SafeSide(Player().CountJump()));
      driver->Step(0.5f);
    }
  }

  void UseItem() { driver->Tap("itemGameButton"); }
};

TEST_F(GlassBridge, TheQueueWaitsForThePlayersFirstJumpAndNoOther) {
  StepUp();
  const int turn = Manager().PlayerTurn();
  EXPECT_THAT(VisibleTexts(), Contains("Your Turn: " + std::to_string(turn + 1)));
  driver->Step(6);
  EXPECT_EQ(Manager().NumberTurn(), turn);

  Press(SafeSide(0));
  Press(Opposite(SafeSide(0)));  // In the air.
  driver->Step(0.5f);
  Cross(2);
  // One jump and then two make 3, so the press made in the air added nothing.
  EXPECT_EQ(Player().CountJump(), 3);
  EXPECT_EQ(Manager().NumberTurn(), turn + 1);

  // The rest of the queue goes through meanwhile, but the level stays undecided because the player
  // still stands on the bridge.
  driver->Step(30);
  EXPECT_EQ(Manager().NumberTurn(), Manager().TotalPlayer());
  EXPECT_FALSE(Manager().IsDecided());
}

// The bots that a level leaves out are nowhere: not in the queue, on the stage or in the strip.
TEST_F(GlassBridge, TheLevelTableSetsTheBotsAndTheClockAndItsLastRowHoldsPastItsEnd) {
  Launch({.scene = "Empty"});
  const auto table = Assets().Load("levels/glass_bridge.json").As<AllLevelGlassBridge>().allLevelInfo;
  // If the first and last rows agreed, the checks below could not tell which of them was used.
  ASSERT_NE(table.front().bots, table.back().bots);
  ASSERT_NE(table.front().timeMax, table.back().timeMax);
  const int last = int(table.size()) - 1;
  // Levels count from 0. With a table of 30 rows these would be levels 0, 29 and 79, and level 79
  // must read row 29.
  for (const auto& [level, row] :
       {std::pair(0, table.front()), {last, table.back()}, {last + 50, table.back()}}) {
    SCOPED_TRACE(testing::Message() << "level " << level + 1);
    Start(kMode, {.level = level});
    const auto shown = [](const auto& parts) {
      return std::ranges::count_if(parts, [](const auto& part) { return part->node->IsActiveInTree(); });
    };
    EXPECT_EQ(Manager().TotalPlayer(), row.bots + 1);
    EXPECT_EQ(shown(World::Current().Scene().GetAllBelow<CharacterGlassBridgeController>()), row.bots + 1);
    EXPECT_EQ(shown(ShowTurnManager::Instance().node->GetAllBelow<TurnItemUI>()), row.bots + 1);
    EXPECT_EQ(Clock().GetTimeMax(), row.timeMax);
  }
}

// Guess is random, so its error rate is measured over 3000 draws. The standard error of a share
// near a half is about 0.009, so a margin of 0.04 is more than four of them. The order matters:
// the safe landing cuts wrong guesses from a half to a third, and the breakage then ends them.
TEST_F(GlassBridge, ABotTrustsAHoleMoreThanItsMemory) {
  const auto shareWrong = [] {
    constexpr int kGuesses = 3000;
    int wrong = 0;
    for (int guess = 0; guess < kGuesses; ++guess) wrong += Row(0).Guess() != SafeSide(0);
    return float(wrong) / kGuesses;
  };
  Start(kMode);
  EXPECT_NEAR(shareWrong(), 0.5f, 0.04f);
  EXPECT_TRUE(Row(0).LandOn(SafeSide(0)));
  EXPECT_NEAR(shareWrong(), 0.33f, 0.04f);
  EXPECT_FALSE(Row(0).LandOn(Opposite(SafeSide(0))));
  EXPECT_EQ(shareWrong(), 0);
}

// The loop ends when the panel's own position comes back. A point handed out twice fails the
// assertion and leaves the test, so a panel that merely cycled through its points could not hang
// it.
TEST_F(GlassBridge, LandingPointsServeOnceAndThenTheMiddleDoes) {
  Start(kMode);
  GlassBehaviour& panel = Row(2).Panel(Left);
  std::vector<Vec2> taken;
  for (Vec2 spot = panel.GetJumpPos(); spot != panel.node->Position(); spot = panel.GetJumpPos()) {
    ASSERT_THAT(taken, testing::Not(Contains(spot)));
    taken.push_back(spot);
  }
  EXPECT_EQ(taken.size(), 4u);
}

TEST_F(GlassBridge, AFallingPlayerLosesTheButtonsAtOnceAndTheLevelWhenTheFallEnds) {
  StepUp();
  Press(Opposite(SafeSide(0)));
  driver->Step(0.5f);
  EXPECT_TRUE(Player().IsDead());
  EXPECT_FALSE(FindButton("btnLeft"));
  EXPECT_FALSE(IsOpen(kLoseScreen));
  driver->Until(kLoseScreen, 3);
}

TEST_F(GlassBridge, TimeUpShattersEverythingAndTakesEveryoneStillOut) {
  // With 0 rows the player has not jumped yet when time runs out; with 2 he is standing on the
  // glass.
  for (const int rows : {0, 2}) {
    StepUp();
    Cross(rows);
    driver->StepUntil([] { return Clock().TimeCountDown() == 0; }, 92);
    driver->Step(0.5f);
    EXPECT_FALSE(FindButton("btnLeft"));
    driver->Until(kLoseScreen, 2);
    EXPECT_EQ(Clock().TimeCountDown(), 0);
    for (const auto& jumper : Manager().listJumpGlassRandom) EXPECT_TRUE(jumper->IsDead() || jumper->IsWin());
    for (int row = 0; row < 6; ++row) EXPECT_FALSE(Row(row).LandOn(SafeSide(row)));
  }
}

// Six jumps reach the last row and a seventh leaves the bridge, where either side will do. Ending
// the clock after that must neither undo the win nor open a second result screen.
TEST_F(GlassBridge, TimeUpAfterAWinChangesNothing) {
  StepUp();
  Cross(6);
  Press(Left);
  driver->Until(kWinScreen, 1);
  Clock().EndCountDown();
  driver->Step(4);
  EXPECT_TRUE(Manager().IsWin());
  EXPECT_EQ(ResultScreens(), 1);
}

TEST_F(GlassBridge, TheDroneShootsOutOneSidesBreakablePanelsAndNoSafeOne) {
  uint64_t seed = 0;
  do {
    StepUp({.item = Drone, .seed = ++seed});
  } while (Manager().PlayerTurn() != 0);  // So that nobody else touches the bridge.
  UseItem();
  driver->Step(7);

  // For Left, a row whose left panel is breakable must have lost it and have Right known as its
  // true glass; a row whose left panel is safe must be intact, with its true glass still unknown.
  const auto isCleared = [](GlassSide side) {
    return std::ranges::all_of(Manager().listStep, [&](const auto& row) {
      const bool shot = row->Panel(side).canBreak;
      return row->Panel(side).IsExploded() == shot && !row->Panel(Opposite(side)).IsExploded() &&
             row->TrueGlass() == (shot ? std::optional(Opposite(side)) : std::nullopt);
    });
  };
  EXPECT_TRUE(isCleared(Left) || isCleared(Right));
}

TEST_F(GlassBridge, TheSpecsMarkJustTheBreakablePanels) {
  Start(kMode, {.item = Scan});
  driver->TapWhenReady("itemGameButton");
  ASSERT_TRUE(driver->StepUntil([] { return Manager().IsPlayGame(); }, 2));
  for (int row = 0; row < 6; ++row) {
    for (const GlassSide side : {Left, Right})
      EXPECT_EQ(Row(row).Panel(side).node->Find("cracks")->IsActive(), side != SafeSide(row));
  }
}

TEST_F(GlassBridge, EveryWayAcrossWinsFromTheQueueAndFromTheBridgeWhateverIsPressed) {
  for (const auto [hero, item] : kWaysAcross) {
    for (const bool fromTheBridge : {false, true}) {
      SCOPED_TRACE(testing::Message() << NameOf(item) << (fromTheBridge ? " from the bridge" : ""));
      // From the bridge it is Mochi who holds them all, as a record may have it.
      const Attempt attempt{.hero = fromTheBridge ? 8 : hero, .item = item, .seed = uint64_t(hero + 1)};
      fromTheBridge ? StepUp(attempt) : Start(kMode, attempt);
      if (fromTheBridge) Cross(2);
      driver->TapWhenReady("itemGameButton");
      // Left is pressed whenever it is offered, for up to 10 s, to show that presses cannot upset
      // the move. The jump count must stay at 0 or 2 throughout, since the move itself is no jump.
      for (int tries = 0; tries < 100 && !Manager().IsDecided(); ++tries) {
        if (FindButton("btnLeft")) Press(Left);
        driver->Step(0.1f);
      }
      EXPECT_TRUE(Manager().IsWin());
      EXPECT_EQ(Player().CountJump(), fromTheBridge ? 2 : 0);
      EXPECT_NEAR(Player().node->Position().y, 4.2f, 0.4f);
    }
  }
}

TEST_F(GlassBridge, PastTheLastRowTheScreenSaysOneMoreJumpUntilItIsMade) {
  constexpr auto kOneMore = "ONE MORE JUMP!";
  StepUp();
  const int rows = int(Manager().listStep.size());
  Cross(rows - 1);
  EXPECT_THAT(VisibleTexts(), Not(Contains(kOneMore)));
  Cross(1);
  EXPECT_THAT(VisibleTexts(), Contains(kOneMore));
  Press(Right);
  driver->Step(0.1f);
  EXPECT_THAT(VisibleTexts(), Not(Contains(kOneMore)));
  ASSERT_TRUE(driver->StepUntil([] { return Manager().IsDecided(); }, 3));
  EXPECT_TRUE(Manager().IsWin());
  EXPECT_THAT(VisibleTexts(), Not(Contains(kOneMore)));
}

// The first in the queue has nobody to watch, and is not told to.
TEST_F(GlassBridge, TheAdviceAtTheStartFitsThePlayersPlaceInTheQueue) {
  constexpr auto kWatch = "Watch the others and\nrecall what holds!";
  constexpr auto kFirst = "You go first:\ntrust your luck!";
  bool sawFirst = false, sawLater = false;
  // Stops once both places have been seen. If twelve seeds never gave one of them, the final check
  // fails, so neither text can go untested unnoticed.
  for (uint64_t seed = 1; seed <= 12 && !(sawFirst && sawLater); ++seed) {
    Start(kMode, {.seed = seed});
    Play();
    driver->Step(1);
    const bool first = Manager().PlayerTurn() == 0;
    (first ? sawFirst : sawLater) = true;
    EXPECT_THAT(VisibleTexts(), Contains(first ? kFirst : kWatch)) << seed;
    EXPECT_THAT(VisibleTexts(), Not(Contains(first ? kWatch : kFirst))) << seed;
  }
  EXPECT_TRUE(sawFirst && sawLater);
}

// The item is tapped straight after the press, while the player is in the air. On glass that
// holds, the move follows the landing and wins; on glass that breaks, the fall comes first and the
// level is lost.
TEST_F(GlassBridge, AMoveBegunInMidJumpWaitsForTheLanding) {
  for (const bool holds : {true, false}) {
    StepUp({.item = ItemGameType::Fly});
    Press(holds ? SafeSide(0) : Opposite(SafeSide(0)));
    UseItem();
    driver->Until(holds ? kWinScreen : kLoseScreen, 8);
    EXPECT_EQ(Player().IsDead(), !holds);
  }
}

TEST_F(GlassBridge, TimeUpInTheMiddleOfAMoveLosesAndTheNextLevelsButtonsWork) {
  StepUp({.hero = 5, .item = GokuFly});
  UseItem();
  // The sound marks the moment when the move is under way, so the clock ends in the middle of it.
  ASSERT_TRUE(driver->StepUntil([&] { return TimesHeard("GokuFly") > 0; }, 6));
  Clock().EndCountDown();
  driver->Until(kLoseScreen, 2);
  driver->Step(4);
  EXPECT_TRUE(Player().node->IsActiveInTree());
  EXPECT_FALSE(Player().IsWin());

  LeaveResult();
  LoadMode(*driver, kMode);
  playtest::Fly(*driver, {});
  // The queue stays at the player's turn until his first jump, so a number past it proves that the
  // buttons worked.
  EXPECT_GT(Manager().NumberTurn(), Manager().PlayerTurn());
}

TEST_F(GlassBridge, APrizeWonBeforePlayLeavesTheClockForTheFirstPress) {
  Start(kMode, {.item = Scan});
  // Longer than the 92 s that the time-up test gives a running clock to reach zero, so a clock
  // that ran before the first press would have decided the level.
  driver->Step(100);
  EXPECT_FALSE(Manager().IsDecided());
  EXPECT_EQ(Clock().TimeCountDown(), Clock().GetTimeMax());
  driver->TapWhenReady("playButtonEvent");
  driver->Step(3);
  EXPECT_TRUE(Clock().IsTicking());
}

TEST_F(GlassBridge, TheWheelHoldsTheClockDuringPlayOnlyWhileItIsOpen) {
  Launch({.scene = "Empty"});
  GameData::I().SetLevelMax(kMode, 20);
  LoadMode(*driver, kMode);
  // The condition taps the way out at each step and stays false until waitToSpinItem clears, so a
  // tap that comes too early is simply made again.
  const auto decline = [&] {
    ASSERT_TRUE(
        driver->StepUntil([&] { return !Manager().waitToSpinItem || (driver->TapWayOut(), false); }, 10));
  };
  decline();
  EXPECT_FALSE(Clock().IsTicking());
  driver->TapWhenReady("playButtonEvent");
  for (const char* when : {"in the lead-in", "in play"}) {
    driver->TapWhenReady("openSpinSkillButton");
    driver->Step(1.5f);
    EXPECT_FALSE(Clock().IsTicking()) << when;
    decline();
  }

  const int before = Clock().TimeCountDown();
  driver->Step(3);
  EXPECT_NEAR(before - Clock().TimeCountDown(), 10, 1);
}

}  // namespace
}  // namespace nine
