#include <ranges>

#include "core/flow/global_ui_info.h"
#include "engine/camera/view.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/world_text.h"
#include "engine/ui/survey.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"
#include "modes/support/finished_mode.h"

namespace nine {
namespace {

using namespace playtest;
using enum ItemGameType;
using testing::Contains;

constexpr ModeGameType kMode = ModeGameType::RedGreenLight;

INSTANTIATE_TEST_SUITE_P(RedGreenLight, FinishedMode,
                         testing::Values(ModeRow{
                             .mode = kMode, .levels = 30, .revives = true, .hasWheel = true}));

// The first level's first song ends 5 s after the first press, and the scan comes on 0.7 s later.
constexpr float kFirstScan = 5.7f;

class RedGreenLight : public ModeTest {
 protected:
  static RedGreenLightModeManager& Manager() { return RedGreenLightModeManager::Instance(); }
  static PlayerRedGreenLightController& Player() { return *Manager().playerRedGreenLight; }
  static LevelClock& Clock() { return *Manager().Countdown(); }

  void LineUp(const Attempt& attempt = {}) {
    Start(kMode, attempt);
    ASSERT_TRUE(driver->StepUntil([] { return Manager().IsCharacterStartMoveDone(); }, 5));
    driver->Frame();
  }

  void Press() { driver->Down(WindowSize() / 2.f); }
  void UseItem() { driver->Tap("itemGameButton"); }

  void RunFor(float seconds) {
    Press();
    driver->Step(seconds);
    driver->Up();
  }
};

TEST_F(RedGreenLight, ARunnerStillSlidingWhenTheScanComesOnIsShot) {
  for (const auto [letGoBefore, shot] : {std::pair{0.5f, false}, {0.25f, true}}) {
    LineUp();
    RunFor(kFirstScan - letGoBefore);
    driver->Step(2);
    EXPECT_EQ(Player().IsDead(), shot) << letGoBefore;
  }
}

// Each number is drawn two above its runner's figure, and the player's marker one above, as for every runner:
// the crowd's numbers keep off the player's by giving way, not by being drawn under it.
TEST_F(RedGreenLight, EveryNumberIsDrawnTwoAboveItsRunner) {
  LineUp();
  const auto order = [](Node& runner, std::string_view part) {
    return runner.Find(part)->Get<Renderer>()->sortingOrder -
           runner.Find("MainSkeleton")->Get<Skeleton>()->sortingOrder;
  };
  Node& player = *Player().node;
  EXPECT_EQ(order(player, "name/txtname"), 2);
  EXPECT_EQ(order(player, "name/Marker"), 1);
  int bots = 0;
  for (const Ref<Node>& bot : player.Find("../Bots")->Children()) {
    EXPECT_EQ(order(*bot, "name/txtname"), 2) << bot->name;
    ++bots;
  }
  EXPECT_GT(bots, 10);
}

// A figure that fades is put together off the window before the frame; its number must still be drawn over
// it, where it always is, so that a player keeps track of who is who.
TEST_F(RedGreenLight, AFadingRunnerKeepsItsNumberShown) {
  LineUp();
  Node& player = *Player().node;
  std::vector<Node*> runners{&player};
  for (const Ref<Node>& bot : player.Find("../Bots")->Children()) runners.push_back(bot.Get());
  for (Node* runner : runners) runner->Find("MainSkeleton")->Get<Skeleton>()->color.a = 0.5f;

  // How many pixels in the box of each number change when that number is taken away.
  const auto drawnOf = [&](Node& runner) {
    Node& number = *runner.Find("name/txtname");
    const Rect box = number.Get<WorldText>()->Bounds();
    const Vec2 corner = WorldToWindow({box.min.x, box.max.y}), far = WorldToWindow({box.max.x, box.min.y});
    const platform::Image with = driver->Picture();
    number.SetActive(false);
    const platform::Image without = driver->Picture();
    number.SetActive(true);
    int changed = 0, all = 0;
    for (int y = int(corner.y); y < int(far.y); ++y) {
      for (int x = int(corner.x); x < int(far.x); ++x) {
        if (x < 0 || y < 0 || x >= with.size.x || y >= with.size.y) continue;
        const platform::Pixel a = with.At(x, y), b = without.At(x, y);
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        ++all;
      }
    }
    return all > 0 ? float(changed) / float(all) : 0.f;
  };
  EXPECT_GT(drawnOf(player), 0.15f);
  EXPECT_GT(drawnOf(*runners.back()), 0.15f);
}

// Whichever foot is lower is on the ground, unless both are in the air, and it should stay where it is put
// down.
TEST_F(RedGreenLight, APlantedFootKeepsToTheGroundFromTheFirstStep) {
  constexpr float kGround = 0.005f;  // Above the lowest that a foot comes, in units.
  LineUp();
  Skeleton& figure = *Player().node->Find("MainSkeleton")->Get<Skeleton>();
  const auto lowerFoot = [&] {
    const Vec2 front = figure.BonePosition("footFront"), back = figure.BonePosition("footBack");
    return front.y < back.y ? front : back;
  };
  Press();
  driver->Step(0.2f);  // The cross-fade into the run.
  float lowest = lowerFoot().y, slid = 0, planted = 0;
  for (Vec2 last = lowerFoot(); const int frame : std::views::iota(0, 120)) {
    driver->Frame();
    const Vec2 foot = lowerFoot();
    lowest = std::min(lowest, foot.y);
    if (foot.y < lowest + kGround && frame > 0) {
      slid += std::abs(foot.x - last.x);
      planted += 1 / 60.f;
    }
    last = foot;
  }
  EXPECT_GT(planted, 0.5f);
  EXPECT_LT(slid / planted, 0.05f);  // Units a second, at a speed of 0.78.
}

TEST_F(RedGreenLight, CrossingTheLineBeforeTheCorkArrivesWins) {
  LineUp();
  Press();
  driver->Step(kFirstScan + 0.1f);
  Player().node->SetPosition({-4.5f, Player().node->Position().y});
  driver->Until(kWinScreen, 5);
  EXPECT_FALSE(Player().IsDead());
  EXPECT_EQ(Manager().PlayerRank()->rankPlayer, 1);
  EXPECT_EQ(Manager().PlayerRank()->totalPlayer, 20);
}

TEST_F(RedGreenLight, TheWheelWaitsForAHubThatWasOpenedDuringTheWalkIn) {
  Start(kMode, {.level = 5});
  driver->TapWhenReady("selectModePopup");
  driver->Step(4);
  EXPECT_FALSE(IsOpen(GlobalUIInfo::SpinItemGamePopup));
  driver->Hub();
  driver->Tap("closeButton");
  driver->Until(GlobalUIInfo::SpinItemGamePopup, 1);
}

TEST_F(RedGreenLight, AWheelDeclinedBeforeTheRaceMayBeOpenedDuringItWhileTheClockRuns) {
  LineUp({.level = 5});
  driver->Until(GlobalUIInfo::SpinItemGamePopup, 1);
  driver->Tap("closeButton");
  RunFor(1);

  const int before = Clock().TimeCountDown();
  driver->Tap("openSpinSkillButton");
  driver->Step(3);
  EXPECT_TRUE(IsOpen(GlobalUIInfo::SpinItemGamePopup));
  EXPECT_LE(Clock().TimeCountDown(), before - 2);
  driver->Tap("closeButton");
  driver->Frame();
  EXPECT_THAT(VisibleTexts(), testing::Not(Contains("HOLD TO RUN")));
  Press();
  driver->Step(0.2f);
  EXPECT_TRUE(Player().IsMoving());
  driver->Up();

  // Time that runs out behind the wheel takes it away with the race.
  driver->Tap("openSpinSkillButton");
  Clock().EndCountDown();
  driver->Frame();
  EXPECT_FALSE(IsOpen(GlobalUIInfo::SpinItemGamePopup));
  driver->Until(kLoseScreen, 10);
}

TEST_F(RedGreenLight, SongsGoByTheTimePlayedAndStartOverAfterTheLast) {
  Launch({.scene = "Empty"});
  const LevelRedGreenLightInfo level{
      .listConfigTimeAttackNormal = {{10, FindClip("DollSong_3.0")}, {20, FindClip("DollSong_1.5")}}};
  for (const auto [played, length] : {std::pair{0, 3.f}, {10, 3.f}, {11, 1.5f}, {20, 1.5f}, {21, 3.f}})
    EXPECT_NEAR(level.SoundOfTurn(level.ValueTurnOfChangeSpeed(played)).length, length, 0.01f) << played;
  EXPECT_FALSE(LevelRedGreenLightInfo().SoundOfTurn(0));
}

TEST_F(RedGreenLight, TheseItemsLetThePlayerRunThroughEveryScan) {
  const std::pair<ItemGameType, int> kItemsAndHeroes[] = {
      {Shield, 0},      {Smaller, 0},       {Gun, 0},       {LongPunch, 0}, {SilkShoot, 1},
      {NinjaTele, 2},   {LaserShoot, 3},    {HulkStone, 4}, {HulkRun, 4},   {GokuTele, 5},
      {HammerThrow, 6}, {ShurikenThrow, 7}, {CapShield, 9}, {FlashRun, 10}};
  for (const auto [item, hero] : kItemsAndHeroes) {
    SCOPED_TRACE(NameOf(item));
    LineUp({.level = 28, .hero = hero, .item = item});
    UseItem();
    ASSERT_TRUE(driver->StepUntil([] { return !Manager().waitToSpinItem; }, 10));
    Press();
    driver->Until(kWinScreen, 20);
    EXPECT_GE(Manager().PlayerRank()->rankPlayer, 1);
  }
}

TEST_F(RedGreenLight, AShieldBreaksOnceInEachScan) {
  LineUp({.item = Shield});
  UseItem();
  driver->Step(4);
  RunFor(11);  // Through the scans at 5.7 and 12.9 s.
  EXPECT_EQ(TimesHeard("DestroyShield"), 2);
}

TEST_F(RedGreenLight, AnItemStartsTheLevelButNotTheRunner) {
  LineUp({.item = MoreTime});
  UseItem();
  driver->Step(1.1f);
  EXPECT_FALSE(Player().IsMoving());
  EXPECT_THAT(VisibleTexts(), Contains("01:29"));
  EXPECT_THAT(driver->Events(), Contains(testing::HasSubstr("LVStartCount_RGL_1")));
}

TEST_F(RedGreenLight, SprintDoublesTheGroundCovered) {
  const auto distance = [&](ItemGameType item) {
    LineUp({.item = item});
    UseItem();
    const float start = Player().node->Position().x;
    RunFor(3);
    return start - Player().node->Position().x;
  };
  EXPECT_NEAR(distance(SpeedBooster) / distance(MoreTime), 2, 0.05f);
}

TEST_F(RedGreenLight, ADeathEndsAHeroMoveAndTheRevivedRunnerStandsAndObeys) {
  LineUp({.hero = 6, .item = HammerThrow});
  Press();
  driver->Step(kFirstScan + 0.1f);
  driver->Down(*FindButton("itemGameButton"), 1);
  driver->Up(1);
  driver->Up();  // Unheard, since the move is under way.
  ASSERT_TRUE(Manager().waitToSpinItem);
  driver->Until(kLoseScreen, 3);
  EXPECT_FALSE(Player().node->Find("thorHammer")->IsActive());

  Revive();
  driver->Step(1);
  EXPECT_FALSE(Player().IsMoving());
  Press();
  driver->Step(0.1f);
  EXPECT_TRUE(Player().IsMoving());
}

TEST_F(RedGreenLight, TimeOutFellsEveryoneStillRacingAndOffersNoRevive) {
  LineUp();
  RunFor(0.1f);
  driver->Step(10);  // The fastest bots are about to finish, and do so during the clean-up.
  Clock().EndCountDown();
  driver->Frame();
  EXPECT_THAT(VisibleTexts(), testing::Not(Contains("RUN!")));
  EXPECT_THAT(VisibleTexts(), Contains("TIME'S UP!"));
  driver->Step(8);
  for (const auto& runner : Manager().node->Parent()->GetAllBelow<CharacterRedGreenLight>())
    EXPECT_FALSE(runner->IsRacing());
  EXPECT_TRUE(IsOpen(kLoseScreen));
  EXPECT_FALSE(FindButton("btnRevive"));
}

TEST_F(RedGreenLight, TheReviveOfferGoesWhenTheClockRunsOutUnderIt) {
  LineUp();
  Autoplay(*driver, Outcome::Lose);
  driver->Step(1);
  ASSERT_TRUE(FindButton("btnRevive"));
  driver->Step(float(Clock().TimeCountDown() + 1));
  EXPECT_FALSE(FindButton("btnRevive"));
  EXPECT_EQ(ResultScreens(), 1);
}

}  // namespace
}  // namespace nine
