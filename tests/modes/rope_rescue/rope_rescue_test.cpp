/*
 * Plays the rope rescue mode through pointer input and reads the outcome from the live managers.
 * Tests either start a numbered level or, with StartWith, put their own hazards and pickups in
 * place of the first level's layout. A crossing has a fixed order: the ring is dragged to its
 * hook, the rope is generated, a hold sends people off the dock, and then the level gets decided.
 * CrossStraight runs that whole order; other tests stop in the middle of it to look at the crowd,
 * the tutorial or the suitcase.
 */
#include "core/flow/global_ui_info.h"
#include "engine/data/assets.h"
#include "engine/physics/collider.h"
#include "engine/rope/sprite_laser.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/world_text.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/load_level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/player_script.h"
#include "modes/rope_and_run/rope_rescue/tutorial.h"
#include "modes/support/finished_mode.h"
#include "playtest/shortcuts.h"

namespace nine {
namespace {

using namespace playtest;

constexpr ModeGameType kMode = ModeGameType::RopeRescue;
constexpr int kLevels = 40;
// The first of each type, as the player counts them.
constexpr int kDollLevel = 7;
constexpr int kPosseLevel = 10;

INSTANTIATE_TEST_SUITE_P(RopeRescue, FinishedMode,
                         testing::Values(ModeRow{.mode = kMode, .levels = kLevels, .levelTitle = "LEVEL "}));

class RopeRescueTest : public ModeTest {
 protected:
  static LevelRopeManager& Level() { return LevelRopeManager::Instance(); }
  static GameRopeManager& Rope() { return GameRopeManager::Instance(); }
  static Node& Layout() { return *LoadLevelRopeManager::Instance().ObjLevel(); }
  static PlayerScript& Ring() { return *Layout().GetBelow<PlayerScript>(); }

  // Levels are numbered from 1 here and from 0 in the game: StartLevel(7) starts index 6.
  void StartLevel(int number) { Start(kMode, {.level = number - 1}); }

  // Both docks are at height 0, so the rope runs straight along y = 1.35.
  void StartWith(const std::string& children) {
    Launch({.scene = "Empty"});
    // The text must be supplied before LoadMode, which reads the level. The children are spliced
    // into a JSON array, so several need commas between them and none may follow the last.
    Assets().Supply("levels/rope_rescue/Levels/Level_1.json",
                    R"({ "prefab": "rope_rescue/level", "children": [)" + children + "] }");
    LoadMode(*driver, kMode);
  }

  void DragRingTo(Vec2 point) {
    driver->Down(WorldToWindow(Ring().node->Position()));
    driver->Move(WorldToWindow(point));
    driver->Step(0.2f);
    driver->Up();
  }

  void HookStraight() { DragRingTo(Ring().HookPosition()); }

  void Hold(float seconds) {
    driver->Down(WindowSize() / 2.f);
    driver->Step(seconds);
    driver->Up();
  }

  // 1.2 seconds is long enough to send all six people, since 0.25 seconds already sends three. A
  // wait that runs out of its 5 seconds does not stop the test, so callers must check the result
  // themselves.
  void CrossStraight() {
    HookStraight();
    driver->StepUntil([] { return Rope().GeneratDone(); }, 5);
    Hold(1.2f);
    driver->StepUntil([] { return Level().IsDecided(); }, 5);
  }
};

TEST_F(RopeRescueTest, TheStraightLineWinsOnlyTheFirstTwoLevels) {
  Launch({.scene = "Empty"});
  // Indices 0 and 1 are expected to win and 2 to 39 not to. The index has to be set before
  // LoadMode; the game itself is launched just once.
  for (int level = 0; level < kLevels; ++level) {
    GameData::I().SetCurrentLevelRope(level);
    LoadMode(*driver, kMode);
    CrossStraight();
    EXPECT_EQ(Level().IsWin(), level < 2) << "level " << level + 1;
  }
}

TEST_F(RopeRescueTest, HoldingSendsPeopleOnlyAlongAHookedRope) {
  StartLevel(1);
  DragRingTo({0, 0});
  Hold(1);
  EXPECT_EQ(Level().numberPeopleInDock, 6);

  // The first hold sends its first person late: by then the ring is off the hook again.
  HookStraight();
  Hold(0.03f);
  DragRingTo({0, 0});
  EXPECT_EQ(Level().numberPeopleInDock, 6);

  HookStraight();
  Hold(0.25f);
  EXPECT_EQ(Level().numberPeopleInDock, 3);
  EXPECT_EQ(Layout().Find("Sign/text")->Get<WorldText>()->Text(), "3/6");

  DragRingTo({0, 3});
  EXPECT_LT(Distance(Ring().node->Position(), Ring().HookPosition()), 0.01f) << "moved under its riders";
  driver->Step(4);
  EXPECT_FALSE(Level().IsDecided()) << "three are still waiting";
}

TEST_F(RopeRescueTest, TheFirstLevelsLessonShowsOneStepAtATimeAndIsGoneOnceAllHaveLeft) {
  // Lists the active children of the tutorial's node. Comparing the whole list shows that the
  // other steps are hidden, not just that the wanted one is visible.
  const auto shown = [] {
    std::vector<std::string> steps;
    for (const Ref<Node>& step : Layout().GetBelow<Tutorial>()->node->Children()) {
      if (step->IsActive()) steps.push_back(step->name);
    }
    return steps;
  };
  StartLevel(1);
  EXPECT_THAT(shown(), testing::ElementsAre("Drag"));
  HookStraight();
  EXPECT_THAT(shown(), testing::ElementsAre("Hold"));
  Hold(0.25f);
  EXPECT_THAT(shown(), testing::ElementsAre("KeepHolding"));
  Hold(1);
  ASSERT_EQ(Level().numberPeopleInDock, 0);
  EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(RopeRescueTest, APressOnTheHookedRingIsADragIfItMovesAndAHoldIfItRests) {
  StartLevel(1);
  HookStraight();
  driver->Down(WorldToWindow(Ring().HookPosition()));
  // Resting 0.3 seconds does not yet commit the press to a hold: the move of 0.4 that follows
  // still turns it into a drag, and the 1.5 seconds after that send nobody.
  driver->Step(0.3f);
  driver->Move(WorldToWindow(Ring().HookPosition() + Vec2(0, 0.4f)));
  driver->Step(1.5f);
  driver->Up();
  EXPECT_EQ(Level().numberPeopleInDock, 6);

  driver->Down(WorldToWindow(Ring().HookPosition()));
  driver->Step(1.5f);
  EXPECT_EQ(Level().numberPeopleInDock, 0);
}

TEST_F(RopeRescueTest, ACrowdThatIsSentWhileStillWalkingInGetsAcross) {
  StartLevel(1);
  CrossStraight();
  EXPECT_TRUE(Level().IsWin());
  EXPECT_EQ(Level().peopleSpaw, 6);
}

// Larger on the docks, where the crowd is to be seen, but on the rope no larger than the collider that meets
// the hazards.
TEST_F(RopeRescueTest, TheCrowdIsDrawnLargerOnTheDocksThanOnTheRope) {
  const auto drawnAt = [](const Ref<Node>& person) { return person->Find("footing")->Scale().x; };
  StartLevel(1);
  HookStraight();
  driver->StepUntil([] { return Rope().GeneratDone(); }, 5);
  for (const Ref<Node>& person : Rope().peopleParentTransform->Children()) EXPECT_GT(drawnAt(person), 1.1f);

  Hold(0.4f);
  driver->Step(0.2f);  // Past the step onto the rope.
  int riding = 0;
  for (const Ref<Node>& person : Rope().peopleParentTransform->Children()) {
    // People with a disabled collider are not on the rope and are left out; the count below keeps
    // the loop from passing with nobody checked.
    if (!person->Get<Collider>()->IsEnabled()) continue;
    EXPECT_FLOAT_EQ(drawnAt(person), 1);
    ++riding;
  }
  EXPECT_GT(riding, 0);
  Hold(1);

  driver->StepUntil([] { return Level().IsDecided(); }, 5);
  ASSERT_EQ(Rope().reachedpeople.size(), 6u);
  driver->Step(1);
  for (const Ref<Node>& person : Rope().reachedpeople) EXPECT_GT(drawnAt(person), 1.1f);
}

TEST_F(RopeRescueTest, TheFirstLevelsSuitcaseGoesAcrossWithTheHeadOfTheQueue) {
  StartLevel(1);
  const Ref<Node> suitcase = Layout().Find("Suitcase");
  HookStraight();
  driver->StepUntil([] { return Rope().GeneratDone(); }, 5);
  // The head of the queue has to be noted before the hold, while everyone is still waiting; it
  // must later be the first to arrive.
  const Ref<Node> owner = Rope().peopleParentTransform->Children().front();
  const auto carried = [&] { return owner->GetBelow<Skeleton>()->Current(1).MoveName() == "mode7_carry"; };
  EXPECT_TRUE(suitcase->IsActiveInTree());
  EXPECT_FALSE(carried());

  Hold(0.25f);
  driver->Step(0.2f);
  EXPECT_FALSE(suitcase->IsActiveInTree()) << "it has been picked up";
  EXPECT_TRUE(carried());

  Hold(1);
  driver->StepUntil([] { return Level().IsDecided(); }, 5);
  driver->Step(0.5f);
  ASSERT_EQ(Rope().reachedpeople.front(), owner);
  EXPECT_TRUE(suitcase->IsActiveInTree());
  EXPECT_TRUE(suitcase->IsWithin(*owner)) << "set down beside its owner, and going where it goes";
  EXPECT_FALSE(carried());
  // The scales of node and parent multiply, so a parent at 1.25 would need a suitcase at 0.8 to
  // come out at 1.
  EXPECT_NEAR(suitcase->Scale().x * suitcase->Parent()->Scale().x, 1, 0.01f) << "its own size";
}

TEST_F(RopeRescueTest, CoinsStrandedPeopleAndTheirDiamondsCountOnce) {
  StartWith(R"({ "prefab": "rope_rescue/coin", "position": [-3, 0.8] },
               { "prefab": "rope_rescue/stranded", "position": [0, 0] },
               { "prefab": "rope_rescue/stranded_with_diamond", "position": [2, 0] },
               { "prefab": "rope_rescue/stranded_with_diamond", "position": [0, -3] })");
  CrossStraight();
  driver->Until(kWinScreen, 5);
  // Six start, and the two stranded at height 0 join, which makes 8. The one at height -3 is out
  // of reach, so only one of the two diamonds counts.
  EXPECT_EQ(Level().peopleSpaw, 8);
  EXPECT_EQ(Level().CoinCollect(), 10);
  EXPECT_EQ(Level().DiamondCollect(), 1);
}

TEST_F(RopeRescueTest, ABombGoesOffOnceAndSparesThoseFarBehind) {
  StartWith(R"({ "prefab": "rope_rescue/bomb", "position": [0, 0.8] })");
  CrossStraight();
  EXPECT_EQ(TimesHeard("Bomb"), 1);
  EXPECT_TRUE(Level().IsWin());
  // Between one and four of the six are left, so the blast takes at least two and never the whole
  // crowd.
  EXPECT_THAT(Level().peopleSpaw, testing::AllOf(testing::Ge(1), testing::Le(4)));
}

TEST_F(RopeRescueTest, ALaserKeepsItsRhythmAndSparesTheDock) {
  StartWith(R"({ "prefab": "rope_rescue/blinking_laser", "position": [-10, 0.2],
                 "components": { "AutoLaser": { "timeDelay": 1, "time1": 2, "time2": 3 } } })");
  std::string seconds;
  driver->Step(0.4f);
  // Samples fall at 0.4, 1.4, 2.4 seconds and so on, clear of the switches on whole seconds. A
  // delay of 1, then 2 on and 3 off, gives one dot, two hashes, three dots, and repeats every 5
  // seconds.
  for (int second = 0; second < 13; ++second, driver->Step(1))
    seconds += Layout().GetBelow<SpriteLaser>()->IsOn() ? '#' : '.';
  EXPECT_EQ(seconds, ".##...##...##");
  EXPECT_EQ(Level().peopleSpaw, 6);
}

TEST_F(RopeRescueTest, RunningOutOfTimeLosesEveryTypeOfLevel) {
  for (const int number : {1, kDollLevel, kPosseLevel}) {
    StartLevel(number);
    // With no input the loss must come between 39 and 42 seconds, so the 45 that the next two
    // tests wait would outlast a running clock.
    driver->Step(39);
    EXPECT_FALSE(Level().IsDecided());
    driver->Until(kLoseScreen, 3);
  }
}

TEST_F(RopeRescueTest, TheClockStopsOnceAPosseHasWon) {
  StartLevel(kPosseLevel);
  Autoplay(*driver, Outcome::Win);
  const int left = Level().Countdown()->TimeCountDown();
  EXPECT_EQ(Rope().numberEnemiesKillInTargetDock, 1);
  driver->Step(45);
  EXPECT_EQ(Level().Countdown()->TimeCountDown(), left);
  EXPECT_EQ(Level().peopleSpaw, 6);
}

TEST_F(RopeRescueTest, TheClockWaitsUnderTheHub) {
  StartLevel(1);
  driver->TapWhenReady("selectModePopup");
  driver->Step(45);
  EXPECT_FALSE(Level().IsDecided());
}

TEST(RopeRescueLoader, ALevelThatCannotBeLoadedIsLoggedAndLeavesTheHubWithinReach) {
  Driver driver({.scene = "Empty"});
  Assets().Supply("levels/rope_rescue/Levels/Level_1.json", R"({ "prefab": "nowhere" })");
  LoadMode(driver, kMode);
  // Exactly one error is expected, and it must name the level. The hub's popup must still open
  // afterwards.
  EXPECT_THAT(driver.Errors(), testing::ElementsAre(testing::HasSubstr("Levels/Level_1")));
  driver.TapWhenReady("selectModePopup");
  driver.Until(GlobalUIInfo::SelectModePopup, 1);
}

}  // namespace
}  // namespace nine
