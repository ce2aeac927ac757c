/*
 * Drives the running mode on seeded levels and on a workbench scene, and checks the laying of
 * tracks, the timing of traps, deaths, revives and the clock. Begin starts a level and lets half a
 * second pass; holding the pointer sprints and letting go walks. Danger tells where a trap kills
 * at this moment, and many tests wait for it to give a value before they set a runner down there.
 * LayOnly destroys the track's earlier traps, so references to them end with that call.
 */
#include "core/flow/global_ui_info.h"
#include "engine/physics/collider.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_field.h"
#include "modes/rope_and_run/run/bot_control.h"
#include "modes/rope_and_run/run/bot_run_sausage_controller.h"
#include "modes/rope_and_run/run/character_run_controller.h"
#include "modes/rope_and_run/run/game_level_confrig.h"
#include "modes/rope_and_run/run/game_run_manager.h"
#include "modes/rope_and_run/run/spawn_trap_manager.h"
#include "modes/rope_and_run/run/track_pieces.h"
#include "modes/rope_and_run/run/traps.h"
#include "modes/support/finished_mode.h"

namespace nine {
namespace {

using namespace playtest;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr ModeGameType kRun = ModeGameType::RunRun;
// The numbered levels are 0 to 49, so index 50 is the first past them.
constexpr int kEndless = 50;

INSTANTIATE_TEST_SUITE_P(Run, FinishedMode,
                         testing::Values(ModeRow{.mode = kRun, .levels = 50, .revives = true}));

class RunTest : public ModeTest {
 protected:
  static Node& Named(std::string_view name) { return *World::Current().Scene().FindBelow(name); }
  static CharacterRunController& Runner() { return CharacterRunController::Instance(); }
  static float RunnerX() { return Runner().node->Position().x; }
  static GameRunManager& Manager() { return GameRunManager::Instance(); }

  template <class T>
  static std::vector<float> PlacesOf() {
    std::vector<float> places;
    for (const Ref<T>& each : World::Current().Scene().GetAllBelow<T>())
      places.push_back(each->node->Position().x);
    return places;
  }

  void Begin(int level, uint64_t seed = 1) {
    Start(kRun, {.level = level, .seed = seed});
    driver->Step(0.5f);
  }
  void Press() { driver->Down({640, 400}); }
  void Release() { driver->Up(); }

  // Leaves that trap alone on the track, and no rivals.
  TrapInfor& LayOnly(int id) {
    Named("ListTrap").DestroyChildren();
    Named("ListBot").DestroyChildren();
    SpawnTrapManager::Instance().SpawnTrap2({{id, 20, 0}}, &Named("ListTrap"), 0);
    driver->Step(0.1f);
    return *Named("ListTrap").GetBelow<TrapInfor>();
  }

  // The stretch of track on which it would hit a runner now.
  static std::optional<Rect> Danger(const TrapInfor& trap) {
    std::optional<Rect> all;
    for (const Ref<Collider>& hitbox : trap.node->GetAllBelow<Collider>()) {
      const Rect area = hitbox->Bounds();
      // A hitbox counts while it is running and its lower edge is at 1.7 or below; anything higher
      // passes over the runner. With no such hitbox the result is empty.
      if (!hitbox->IsRunning() || area.min.y > 1.7f) continue;
      // The first hitbox starts the area and the rest widen it in x only: 18 to 20 and 19 to 22
      // give 18 to 22. The height stays that of the first, so callers should use x alone.
      if (!all) all = area;
      all->min.x = std::min(all->min.x, area.min.x);
      all->max.x = std::max(all->max.x, area.max.x);
    }
    return all;
  }
};

TEST_F(RunTest, LaysTheFirstLevelByItsSpacingAndClearances) {
  Begin(0);
  EXPECT_THAT(PlacesOf<TrapInfor>(), ElementsAre(12, 26.5f, 39, 58));
  EXPECT_THAT(PlacesOf<CheckPoint>(), ElementsAre(30));
  EXPECT_THAT(PlacesOf<SpecialItem>(), Pointwise(FloatNear(0.01f), {22.67f, 40.33f}));
  EXPECT_THAT(PlacesOf<BotRunSausageController>(),
              testing::SizeIs(testing::AllOf(testing::Ge(5), testing::Le(8))));

  // The track holds two items, so the win must add exactly two to whatever was owned before.
  const int diamonds = GameData::I().Diamond();
  Autoplay(*driver, Outcome::Win);
  EXPECT_EQ(TimesHeard("CollectDiamond"), 2);
  EXPECT_EQ(GameData::I().Diamond(), diamonds + 2);
}

TEST_F(RunTest, EveryTrapStrikesWithinItsClearanceRestsAndKills) {
  for (int id = 1; id <= 17; ++id) {
    SCOPED_TRACE(testing::Message() << "trap " << id);
    Begin(0);
    const TrapInfor& trap = LayOnly(id);
    const float x = trap.node->Position().x;
    int deadlyTenths = 0;
    // Fifty samples, a tenth apart, watch the trap for five seconds. The step sits in the loop
    // header so that the continue below still moves time on.
    for (int tenth = 0; tenth < 50; ++tenth, driver->Step(0.1f)) {
      const std::optional<Rect> danger = Danger(trap);
      if (!danger) continue;
      ++deadlyTenths;
      EXPECT_GE(danger->min.x, x - GameLevelConfrig::GetTrapDisFrontById(id));
      EXPECT_LE(danger->max.x, x + GameLevelConfrig::GetTrapDisRearById(id));
    }
    EXPECT_GT(deadlyTenths, 0);
    // Fewer than 25 of the 50 samples may be deadly: the trap must be harmless for more than half
    // the time.
    EXPECT_LT(deadlyTenths, 25);

    // Killed at the far end, it still comes back on the free track before the trap.
    ASSERT_TRUE(driver->StepUntil([&] { return Danger(trap).has_value(); }, 5));
    Runner().node->SetPosition({Danger(trap)->max.x - 0.4f, 0});
    ASSERT_TRUE(driver->StepUntil([] { return Runner().IsDead(); }, 0.5f));
    Manager().Revive();
    // With a trap at 20 and a front clearance of 3, the track is free until 17, and the runner
    // must return after 10 and no later than 13.5.
    const float freeUntil = x - GameLevelConfrig::GetTrapDisFrontById(id);
    EXPECT_GT(RunnerX(), freeUntil - 7);
    EXPECT_LE(RunnerX(), freeUntil - 3.5f);
  }
}

TEST_F(RunTest, ATrapRewoundDuringAPauseIsHarmlessUntilItStrikesAgain) {
  Begin(0);
  for (const int id : {5, 12, 9}) {
    const TrapInfor& trap = LayOnly(id);
    ASSERT_TRUE(driver->StepUntil([&] { return Danger(trap).has_value(); }, 5));
    // Five seconds are stepped through with time stopped; a tenth of a second after it resumes,
    // the trap must not be in mid-strike.
    Time().SetScale(0);
    driver->Step(5);
    Time().SetScale(1);
    driver->Step(0.1f);
    EXPECT_FALSE(Danger(trap)) << "trap " << id;
  }
}

TEST_F(RunTest, HoldingAllTheWayUsuallyLosesAfterTheFirstLevels) {
  int losses = 0;
  for (int level = 10; level < 50; level += 2) {
    Begin(level);
    // The wait varies from 0 to 4.2 seconds, 2.1 for level 10, so that traps are met at different
    // points of their cycle.
    driver->Step(float(level % 7) * 0.7f);
    Press();
    ASSERT_TRUE(driver->StepUntil([] { return Manager().IsDecided(); }, 40));
    losses += Manager().IsLose();
  }
  // Twenty levels are tried, 10 to 48 by twos, so up to six may be won.
  EXPECT_GE(losses, 14);
}

TEST_F(RunTest, ARivalComesBackBehindThePlayerAndNeverEndsTheLevel) {
  Begin(0);
  const auto bot = Named("ListBot").GetBelow<BotRunSausageController>();
  const TrapInfor& trap = *Named("ListTrap").GetBelow<TrapInfor>();
  ASSERT_TRUE(driver->StepUntil([&] { return Danger(trap).has_value(); }, 5));
  bot->node->SetPosition({Danger(trap)->Centre().x, 0});
  driver->Step(0.1f);
  ASSERT_TRUE(bot->IsDead());
  ASSERT_TRUE(driver->StepUntil([&] { return bot->IsRacing(); }, 2.1f));
  EXPECT_NEAR(bot->node->Position().x, RunnerX() - 8, 0.1f);
  EXPECT_FALSE(Manager().IsDecided());
}

TEST_F(RunTest, TheDoorWinsOnceThoughTheClockWouldRunOutOnTheWalkThatFollows) {
  Begin(0);
  Named("ListBot").DestroyChildren();
  Press();
  // Adding 2 minus what is left sets the clock to 2 whatever it showed: with 50 left it adds -48.
  Manager().Countdown()->AddTime(2 - Manager().Countdown()->TimeCountDown());
  Runner().node->SetPosition(Named("Door").Position() - Vec2(1, 2));
  driver->Step(0.3f);
  Release();
  driver->Until(kWinScreen, 6);
  // The clock had 2 seconds left at the door and must not add a loss to the win.
  EXPECT_EQ(ResultScreens(), 1);
  EXPECT_EQ(TimesHeard("YeahMarbles"), 1);
}

TEST_F(RunTest, TheEndlessTrackKeepsItsSpacingAndItsSizeUntilTheClockEnds) {
  Begin(kEndless);
  Press();
  while (!Manager().IsDecided()) {
    // A ghost at full speed, which goes further than anyone could.
    for (const Ref<Collider>& hitbox : Named("ListTrap").GetAllBelow<Collider>()) hitbox->SetEnabled(false);
    driver->Step(0.5f);
    EXPECT_LE(Named("Ground").ChildCount(), 2);
    EXPECT_TRUE(PlacesOf<Dich>().empty());
    const auto traps = Named("ListTrap").GetAllBelow<TrapInfor>();
    ASSERT_LE(traps.size(), 22);
    // Neighbours need the rear clearance of one, the front clearance of the next and 1 more: with
    // 2 and 3, at least 6 apart. This relies on the traps being listed in track order.
    for (size_t i = 1; i < traps.size(); ++i) {
      const float clearances = GameLevelConfrig::GetTrapDisRearById(traps[i - 1]->trapId) +
                               GameLevelConfrig::GetTrapDisFrontById(traps[i]->trapId);
      ASSERT_GE(traps[i]->node->Position().x - traps[i - 1]->node->Position().x, clearances + 1);
    }
  }
  EXPECT_GT(RunnerX(), 600);
  driver->Until(kLoseScreen, 3);
  driver->Step(1);
  EXPECT_FALSE(FindButton("btnRevive"));
}

TEST_F(RunTest, AnOfferedReviveOutlastsTheClockAndPlaysOnWithoutIt) {
  Begin(0);
  Press();
  Release();
  const TrapInfor& trap = *Named("ListTrap").GetBelow<TrapInfor>();
  ASSERT_TRUE(driver->StepUntil([&] { return Danger(trap).has_value(); }, 5));
  Runner().node->SetPosition({Danger(trap)->Centre().x, 0});
  driver->Until(kLoseScreen, 3);
  Manager().Countdown()->AddTime(2 - Manager().Countdown()->TimeCountDown());
  driver->Step(1);
  // With the clock set to 2 and a second gone, CanRevive says no, yet the offer already on screen
  // is still honoured below.
  ASSERT_FALSE(Manager().CanRevive());

  Revive();
  Press();
  driver->Step(0.3f);
  EXPECT_TRUE(Runner().IsRacing());
  EXPECT_FALSE(Manager().Countdown()->IsTicking());
  EXPECT_EQ(ResultScreens(), 0);
}

// The tightest levels leave too little room before a trap to slip past it from a walk, whatever the player
// does.
TEST_F(RunTest, ARevivedRunnerWaitsBeforeTheTrapUntilTheNextPress) {
  Begin(45);
  Press();
  const TrapInfor& trap = *Named("ListTrap").GetBelow<TrapInfor>();
  ASSERT_TRUE(driver->StepUntil([&] { return Danger(trap).has_value(); }, 5));
  Runner().node->SetPosition({Danger(trap)->Centre().x, 0});
  driver->Until(kLoseScreen, 3);
  // Let go before the revive, so that the press further down is a new one and nothing holds the
  // pointer meanwhile.
  Release();
  Revive();
  const float revivedAt = RunnerX();
  EXPECT_THAT(VisibleTexts(), testing::Contains("HOLD TO SPRINT"));

  // Two whole attack periods give a cycling trap time to strike where the runner stands.
  driver->Step(2 * CyclingTrap::kTimePerAttack);
  EXPECT_FALSE(Runner().IsDead());
  EXPECT_EQ(RunnerX(), revivedAt);

  Press();
  driver->Step(0.5f);
  EXPECT_TRUE(Runner().IsRacing());
  EXPECT_GT(Runner().Speed(), Runner().GetPacing().minSpeed);
  EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("HOLD TO SPRINT")));
}

TEST_F(RunTest, AReviveClosesTheSettingsThatTheLevelWasLostUnder) {
  Begin(0);
  Press();
  Release();
  driver->Tap("settingBtn");
  Manager().ShowLose();
  driver->Until(kLoseScreen, 3);
  Revive();
  EXPECT_FALSE(IsOpen(GlobalUIInfo::SettingPopup));
}

TEST_F(RunTest, ARaceTrackReplacesTheLevelWithADozenTrapsAndTheFinish) {
  Begin(0);
  SpawnTrapManager::Instance().SpawnTrapRace();
  driver->Step(0.1f);
  const std::vector<float> traps = PlacesOf<TrapInfor>();
  // The finish is counted among the traps: twelve traps and the Dich, which shares the last place.
  ASSERT_EQ(traps.size(), 13);
  EXPECT_THAT(PlacesOf<Dich>(), ElementsAre(traps.back()));
  EXPECT_TRUE(PlacesOf<SpecialItem>().empty());
}

TEST_F(RunTest, WaterLiftsASprinterAndSinksAWalker) {
  Launch({.scene = "RunWorkbench"});
  driver->Step(1);
  Press();
  ASSERT_TRUE(driver->StepUntil([] { return Runner().up; }, 2));
  EXPECT_FALSE(Runner().down);
  Release();
  driver->Step(0.1f);
  EXPECT_TRUE(Runner().down && !Runner().up);
}

TEST_F(RunTest, ThePacemakerRunsThroughTrapsAndRisesNoHigherThanItStarted) {
  Launch({.scene = "RunWorkbench"});
  driver->Step(1);
  const auto pacemaker = Named("Pacemaker").Get<BotControl>();
  const Vec2 start = pacemaker->node->Position();
  Press();
  pacemaker->down = true;
  driver->Step(3);
  EXPECT_LT(pacemaker->node->Position().y, start.y - 1);
  pacemaker->down = false;
  pacemaker->up = true;
  // This is four times as long as it sank, so coming to rest within 0.1 of its starting height
  // shows the upper limit at work.
  driver->Step(12);
  EXPECT_NEAR(pacemaker->node->Position().y, start.y, 0.1f);
  EXPECT_GT(pacemaker->node->Position().x, PlacesOf<TrapInfor>().at(2));

  pacemaker->Die();
  pacemaker->HoiSinh();
  ASSERT_TRUE(driver->StepUntil([&] { return pacemaker->node->Position().x < start.x + 0.5f; }, 0.6f));
}

TEST_F(RunTest, AGroundPieceIsCopiedOnceHoweverOftenItIsEntered) {
  Begin(0);
  // The first piece is entered twice, with a step back between. One copy, at 145, must be all that
  // comes of it.
  for (const float x : {30, 20, 30}) {
    Runner().node->SetPosition({x, 0});
    driver->Step(0.1f);
  }
  EXPECT_THAT(PlacesOf<SpawnGround>(), ElementsAre(30, 145));
}

TEST_F(RunTest, TheDesignersPanelRefusesBadInputAndKeepsTheTrack) {
  Launch({.scene = "RunWorkbench"});
  driver->Step(1);
  const std::vector<float> before = PlacesOf<TrapInfor>();
  const auto build = [&](std::string traps) {
    Named("inputlisttrap").Get<TextField>()->SetText(traps);
    driver->Tap("okBtn");
    driver->Step(0.1f);
  };

  driver->Tap("toolBtn");
  // Refused are empty text, a letter, an empty entry, an id of 18, a fraction, a number too large
  // for an int, and four entries where three are accepted.
  for (const char* bad : {"", "2,x", "2,,1", "18", "1.5", "1e30", "1,2,3,4"}) {
    build(bad);
    EXPECT_NE(Named("errorText").Get<Label>()->Text(), "") << bad;
    EXPECT_EQ(PlacesOf<TrapInfor>(), before) << bad;
  }
  build("2,1,0");
  EXPECT_THAT(PlacesOf<TrapInfor>(), ElementsAre(10, 22.5f, 34));
  EXPECT_EQ(Time().Scale(), 1);
}

}  // namespace
}  // namespace nine
