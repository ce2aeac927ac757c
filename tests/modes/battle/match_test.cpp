/*
 * Checks a Battle match as a whole: its opening view, the bots that the level table calls for, the
 * countdown, and how it is won, lost or taken up again after a revive. Tests of the rules start
 * against bots that stand still and thin them out with LeaveBots, or shift the clock with AddTime,
 * to reach the wanted moment directly. Those about the opening, the level table and the bots' own
 * fighting start the mode without that helper, as they need the bots or the view as the level sets
 * them.
 */
#include "core/flow/daily_reward_due.h"
#include "engine/camera/camera.h"
#include "engine/data/assets.h"
#include "engine/ui/survey.h"
#include "modes/battle/battle_test.h"
#include "modes/combat/battle/bot_battle_controller.h"
#include "modes/support/finished_mode.h"

namespace nine {
namespace {

using namespace playtest;
using testing::Contains;

INSTANTIATE_TEST_SUITE_P(Battle, FinishedMode,
                         testing::Values(ModeRow{
                             .mode = ModeGameType::Battle, .levels = 30, .revives = true, .seeds = 15}));

// Pointers that are present but not running are left out, so this counts the ones in use rather
// than all that the scene holds.
int PointersShown() {
  const auto pointers = World::Current().Scene().GetAllBelow<WaypointIndicator>();
  return int(std::ranges::count_if(pointers, [](const auto& pointer) { return pointer->IsRunning(); }));
}

TEST_F(Battle, BotsThinEachOtherOutAndStayInTheBox) {
  for (const uint64_t seed : {1, 2, 3}) {
    Start(kMode, {.level = kEveryBot, .seed = seed});
    driver->TapWhenReady("closeButton");
    driver->Tap("playButtonEvent");
    // The hero takes no part but stays in the list of the living, which is the 1 in the limit
    // below.
    Player().node->SetActive(false);
    driver->Step(80);
    // The shields of the last level's many skilled bots keep some of them going.
    EXPECT_LE(Alive(), 1 + 8) << "two in three of the twelve bots are left at most, on seed " << seed;
    for (const auto& fighter : Manager().GetListPlayerAlive())
      EXPECT_TRUE(Rect::Around({}, {48, 40}).Contains(fighter->node->Position()));
  }
}

// The opening is a close-up, but play is framed as the scene has it from its first frame.
TEST_F(Battle, TheOpeningCloseUpGivesWayToThePlayFramingAtThePress) {
  constexpr float kPlaySize = 7;  // The scene's camera.
  Start(kMode, {});
  driver->Step(1);
  // A smaller orthographic size is a closer view. A second into the opening it must still be at
  // least one unit below that of play.
  EXPECT_LT(MainCamera()->OrthographicSize(), kPlaySize - 1);
  driver->Tap("playButtonEvent");
  EXPECT_TRUE(Manager().IsPlayGame());
  // No frame is stepped between the press and this check, so the camera has to change at once. The
  // same check 20 seconds later makes sure that it does not drift away again.
  EXPECT_FLOAT_EQ(MainCamera()->OrthographicSize(), kPlaySize);
  driver->Step(20);
  EXPECT_FLOAT_EQ(MainCamera()->OrthographicSize(), kPlaySize);
}

// The close-up shows the hero with someone to fight, in a narrow window as in a wide one.
TEST_F(Battle, TheOpeningShowsTheTwoNearestBotsWholeInEveryWindow) {
  constexpr float kPlaySize = 7;
  // A bot's figure and name over it, from its feet.
  constexpr Vec2 kFigureFrom{-0.8f, 0};
  constexpr Vec2 kFigureTo{0.8f, 2.6f};
  Start(kMode, {});
  std::vector<Ref<CharacterBattle>> nearest = Manager().GetListPlayerAlive();
  std::erase(nearest, Manager().player);
  // Sorted by distance from the hero, so that cutting the list to two leaves the nearest.
  std::ranges::sort(nearest, {}, [](const Ref<CharacterBattle>& bot) {
    return Length(bot->node->Position() - Player().node->Position());
  });
  nearest.resize(2);
  for (const Size& window : {Size{1280, 720}, Size{1024, 768}, Size{1560, 720}}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    // The window changes while the opening is on show, so the camera has to frame the bots anew
    // each time, not just once at the start.
    driver->Resize(window);
    driver->Step(0.5f);
    EXPECT_LT(MainCamera()->OrthographicSize(), kPlaySize);
    for (const Ref<CharacterBattle>& bot : nearest) {
      const Vec2 feet = bot->node->Position();
      // Checking two opposite corners covers the whole figure. For feet at (3, 1) they are (2.2,
      // 1) and (3.8, 3.6).
      EXPECT_TRUE(VisibleWorld().Contains(feet + kFigureFrom) && VisibleWorld().Contains(feet + kFigureTo))
          << "a bot at " << feet.x << ", " << feet.y;
    }
  }
  driver->Tap("playButtonEvent");
  EXPECT_FLOAT_EQ(MainCamera()->OrthographicSize(), kPlaySize);
}

// The bots that a level leaves out are nowhere, and those with a skill show it over their heads.
TEST_F(Battle, TheLevelTableSetsTheBotsTheirSkillsAndSpeedAndItsLastRowHoldsPastItsEnd) {
  Launch({.scene = "Empty"});
  const auto table = Assets().Load("levels/battle.json").As<AllLevelBattle>().allLevelInfo;
  const LevelBattleInfo& first = table.front();
  const LevelBattleInfo& last = table.back();
  // The rows have to differ for the test to mean anything: with equal rows, a mode that ignored
  // the table would pass as well.
  ASSERT_LT(first.bots, last.bots);
  ASSERT_LT(first.skilled, last.skilled);
  ASSERT_NE(first.speedUp, last.speedUp);

  std::vector<float> firstSpeeds;
  const int end = int(table.size()) - 1;
  // Level numbers count from 0. With 30 rows the levels tried are 0, 29 and 79, and the last two
  // must both follow the last row.
  for (const auto& [level, row] : {std::pair(0, first), {end, last}, {end + 50, last}}) {
    SCOPED_TRACE(testing::Message() << "level " << level + 1);
    Start(kMode, {.level = level});
    const auto bots = World::Current().Scene().GetAllBelow<BotBattleController>();
    std::vector<float> speeds;
    int skilled = 0;
    for (const Ref<BotBattleController>& bot : bots) {
      // Bots that the level leaves out are still in the scene, only inactive.
      if (!bot->node->IsActiveInTree()) continue;
      speeds.push_back(bot->MoveSpeed());
      skilled += !bot->GetListSkill().empty();
      EXPECT_EQ(bot->node->Find("Canvas/skillIconImage")->IsActiveInTree(), !bot->GetListSkill().empty());
    }
    EXPECT_EQ(int(speeds.size()), row.bots);
    EXPECT_EQ(skilled, row.skilled);
    // The hero is counted among the living, hence one more than the bots.
    EXPECT_THAT(VisibleTexts(), Contains("ALIVE: " + std::to_string(row.bots + 1)));
    if (level == 0) firstSpeeds = speeds;
    // Bots may differ in their own speed, so each is compared with itself on the first level. What
    // is left is the difference between the two rows' speedUp. This relies on the active bots
    // being listed in the same order on every level.
    for (size_t bot = 0; bot < firstSpeeds.size(); ++bot)
      EXPECT_NEAR(speeds[bot] - firstSpeeds[bot], row.speedUp - first.speedUp, 0.001f);
  }
}

TEST_F(Battle, TheLastFiveArePointedOutAndTheLastOneWinsOnce) {
  StartAgainstDummies();
  // Claimed today, so that the daily reward does not cover the win screen's coins.
  GameData::I().SetDayClamReward(DayOfYear());
  // Five bots and the hero make six, one too many for pointers. With four bots left there are five
  // fighters, and each bot gets a pointer.
  LeaveBots(5);
  EXPECT_EQ(PointersShown(), 0);
  LeaveBots(4);
  EXPECT_EQ(PointersShown(), 4);
  EXPECT_THAT(VisibleTexts(), Contains("ALIVE: 5"));

  // Leaves five seconds on the clock, so that it runs out during the ten seconds after the win.
  // The time-out must not bring up a second result screen or pay the reward again.
  Clock().AddTime(5 - Clock().TimeCountDown());
  LeaveBots(0);
  EXPECT_TRUE(Manager().IsWin());
  driver->Until(kWinScreen, 2.1f);
  driver->Step(10);
  EXPECT_EQ(Clock().TimeCountDown(), 0);
  EXPECT_EQ(ResultScreens(), 1);
  EXPECT_EQ(GameData::I().Coin(), 100);
}

TEST_F(Battle, WhoeverIsStandingAtTheTimeOutWins) {
  StartAgainstDummies();
  // The match lasts 90 seconds: it is still open after 89 and over one second later. The blow that
  // follows comes too late to count, so all 13 are still standing and each is heard cheering.
  driver->Step(89);
  EXPECT_FALSE(Manager().IsDecided());
  driver->Step(1);
  Player().CheckDead();
  driver->Until(kWinScreen, 3.5f);
  EXPECT_EQ(Alive(), 13);
  EXPECT_EQ(TimesHeard("YeahMarbles"), 13);
}

TEST_F(Battle, AReviveNeedsTenSecondsOnTheClockAsTheLoseScreenOpens) {
  // About two seconds pass between the death and the lose screen. Of 12 seconds about 10 are left,
  // enough for a revive; of 11 about 9 are left, which is not.
  for (const int secondsAtDeath : {12, 11}) {
    StartAgainstDummies();
    Clock().AddTime(secondsAtDeath - Clock().TimeCountDown());
    Player().CheckDead();
    driver->Until(kLoseScreen, 2.1f);
    driver->Step(2);
    EXPECT_EQ(FindButton("btnRevive").has_value(), secondsAtDeath == 12);
  }
}

TEST_F(Battle, AHeroKilledInMidSwingComesBackShieldedAndFighting) {
  StartAgainstDummies();
  Manager().Attack();
  driver->Step(0.1f);
  Player().CheckDead();
  Revive();
  EXPECT_THAT(VisibleTexts(), Contains("ALIVE: 13"));

  // Two blows with no time between them: the first uses up the shield that came with the revive,
  // and the second must not get through. A blow half a second later does kill.
  Player().CheckDead();
  Player().CheckDead();
  EXPECT_FALSE(Player().IsDead()) << "the second blow came while the shield was still breaking";
  const CharacterBattle& bot = Place(0, {1.5f, 0});
  driver->Press(Key::Space);
  driver->Step(0.5f);
  EXPECT_TRUE(bot.IsDead());
  Player().CheckDead();
  EXPECT_TRUE(Player().IsDead());
}

TEST_F(Battle, AReviveIntoAMatchThatIsOverEndsIt) {
  for (const bool byTheClock : {true, false}) {
    StartAgainstDummies();
    Player().CheckDead();
    driver->Until(kLoseScreen, 2.1f);
    // The match is settled while the hero lies dead, either by the clock or because one bot is
    // left. The revived hero must then get the win screen instead of a fight that cannot end.
    byTheClock ? Clock().EndCountDown() : LeaveBots(1);
    Revive();
    driver->Until(kWinScreen, 3.5f);
  }
}

}  // namespace
}  // namespace nine
