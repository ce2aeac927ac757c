/*
 * Tests the tug-of-war mode, first through the shared mode tests and then on its own rules for
 * timing, pulls, falls, the clock and items. Most of its own tests call LineUp, which starts a
 * match and waits until the team has reached the rope. They then tap, or call the manager
 * directly, let time pass, and read the rope, the arrow or the sounds heard. A rope position above
 * 0 favours the player's team and one below 0 the rivals.
 */
#include "engine/ui/survey.h"
#include "framework/events/event_dispatcher.h"
#include "modes/playground/tug_of_war/tug_of_war_manager.h"
#include "modes/playground/tug_of_war/tug_of_war_menu.h"
#include "modes/playground/tug_of_war/tug_player.h"
#include "modes/support/finished_mode.h"
#include "playtest/shortcuts.h"

namespace nine {
namespace {

using namespace playtest;
using enum ItemGameType;

constexpr ModeGameType kMode = ModeGameType::TugOfWar;

// The row leaves seeds at 1, so the pilot has to win each level at the first try.
INSTANTIATE_TEST_SUITE_P(TugOfWar, FinishedMode,
                         testing::Values(ModeRow{.mode = kMode, .levels = 30, .hasWheel = true}));

class TugOfWar : public ModeTest {
 protected:
  static TugOfWarManager& Manager() { return TugOfWarManager::Instance(); }
  static TugOfWarMenu& Menu() { return TugOfWarMenu::I(); }
  static LevelClock& Clock() { return *Manager().Countdown(); }
  static float RopeX() { return Manager().tugObject->Position().x; }
  static TugPlayer& Puller(std::string_view name) { return *Find(name)->Get<TugPlayer>(); }
  static Ref<Node> Find(std::string_view name) { return World::Current().Root().FindBelow(name); }

  // The tutorial flag is written after Start, because Start launches a new game, and before the
  // team arrives and play can begin.
  void LineUp(const Attempt& attempt = {}, bool tutorial = false) {
    Start(kMode, attempt);
    GameData::I().SetTutorialTugOfWar(tutorial);
    ASSERT_TRUE(driver->StepUntil([] { return Manager().IsCharacterStartMoveDone(); }, 5));
    driver->Frame();
  }

  void Tap() { driver->TapAt(WindowSize() / 2.f); }
  void UseItem() { driver->Tap("itemGameButton"); }
  bool ArrowComes(float seconds = 3) {
    return driver->StepUntil([] { return Menu().AwaitsTap(); }, seconds);
  }

  // How far one pull moves the rope.
  float Pull(bool hit) {
    const float before = RopeX();
    // Goes past the bar and its timing, so that the strength of a pull can be measured alone. The
    // rope takes time to move, hence the wait before it is read again.
    Manager().TugMove(hit, false);
    driver->Step(0.5f);
    return RopeX() - before;
  }
};

TEST_F(TugOfWar, TheTutorialArrowWaitsInTheZoneForOneTap) {
  LineUp({}, true);
  // The first tap only sets the match going; it is not judged as a pull.
  Tap();
  driver->Step(1.2f);
  Tap();  // Too early to count.
  // In an ordinary match an arrow left alone this long counts as a miss and moves the rope back.
  // Here the arrow has to wait.
  driver->Step(5);
  EXPECT_EQ(RopeX(), 0);
  EXPECT_TRUE(Find("handObject")->IsActive());

  Tap();
  driver->Step(0.5f);
  EXPECT_GT(RopeX(), 0);
  EXPECT_FALSE(Find("handObject")->IsActive());
  EXPECT_FALSE(GameData::I().TutorialTugOfWar());
}

TEST_F(TugOfWar, ATapOutsideTheZoneAndNoTapAreBothMisses) {
  LineUp();
  Tap();
  ASSERT_TRUE(ArrowComes());
  // The arrow has only just come out, so it is not in the zone yet.
  Tap();
  Tap();  // No arrow is out.
  driver->Step(0.3f);
  EXPECT_EQ(TimesHeard("Wrong"), 1);
  // The second miss comes from leaving the next arrow alone until it runs out.
  ASSERT_TRUE(driver->StepUntil([&] { return TimesHeard("Wrong") == 2; }, 5));
  driver->Step(0.5f);
  // Each miss gives the rivals one pull, and the tap without an arrow gives them none.
  EXPECT_NEAR(RopeX(), -2 * Manager().currentLevelGameTugInfo.forceMoveTug, 0.001f);
}

TEST_F(TugOfWar, ZonesKeepOffTheEndsAndTheArrowStopsGainingPast600) {
  // Freeze keeps the rivals from pulling after a miss, so 25 careless taps cannot lose the match.
  LineUp({.level = 28, .item = Freeze});
  UseItem();
  // Makes room on the clock for the 25 turns.
  Clock().AddTime(100);
  float fastest = 0;
  for (int turn = 0; turn < 25; ++turn) {
    ASSERT_TRUE(ArrowComes());
    EXPECT_GE(Menu().ArrowSpeed(), fastest);
    fastest = Menu().ArrowSpeed();
    Tap();
    // Asks for a fresh zone with a margin of 20. A point 19.9 from either end lies inside that
    // margin, so no zone may contain it.
    const TimingBar::Zone zone = Menu().Bar().RandomZone(Manager().currentLevelGameTugInfo, 20);
    EXPECT_FALSE(zone.Contains(19.9f) || zone.Contains(Menu().Bar().Length() - 19.9f));
  }
  EXPECT_GE(fastest, 600);
  // The last gain may carry the speed past 600, but by less than one step: with a step of 20, 590
  // may become 610 and then stays.
  EXPECT_LT(fastest, 600 + Manager().currentLevelGameTugInfo.valueInscreaseSpeedArrow);
}

TEST_F(TugOfWar, TheLosersFallIntoThePitAndTheWinnersStay) {
  for (const Outcome outcome : {Outcome::Win, Outcome::Lose}) {
    LineUp();
    Autoplay(*driver, outcome);
    for (const std::string name : {"Player", "Mate1", "Mate2", "Rival1", "Rival2", "Rival3"}) {
      // True for the side that lost: on a win the three rivals, on a loss the player and the two
      // mates.
      const bool lost = name.starts_with("Rival") == (outcome == Outcome::Win);
      EXPECT_EQ(Puller(name).IsDead(), lost) << name;
      EXPECT_EQ(Find(name)->Position().y < -3, lost) << name;
    }
  }
}

TEST_F(TugOfWar, AtTimeUpBothTeamsAreShotEvenInTheMiddleOfAnItem) {
  LineUp({.hero = 3, .item = BazokaTug});
  UseItem();
  // Long enough for the item to have begun, so that the clock runs out in the middle of it.
  driver->Step(0.2f);
  Clock().EndCountDown();
  driver->Step(2.5f);
  // Three on each side.
  EXPECT_EQ(TimesHeard("Die"), 6);
  // The lose screen must wait for the shooting: it is not open after 2.5 seconds, but has to be
  // within the next 0.3.
  EXPECT_EQ(ResultScreens(), 0);
  driver->Until(kLoseScreen, 0.3f);
  EXPECT_FALSE(Menu().AwaitsTap());
  EXPECT_FALSE(Find("rocket2")->IsActiveInTree());
}

// Mochi has no item of her own, so this also plays each one in the hands of the wrong hero.
TEST_F(TugOfWar, ItemsUsedAsTheFirstTouchTakeEffectAndGiveTheBarBack) {
  const struct {
    ItemGameType item;
    bool stronger;
    bool rivalsPull;
    int knockedOff;
  } kCases[] = {{Hulk, true, true, 0},          {SuperPower, true, true, 0},      {NinjaClone, true, true, 0},
                {Freeze, false, false, 0},      {SilkShoot, false, false, 0},     {BazokaTug, true, true, 2},
                {HammerThunder, true, true, 2}, {BatmanBoomThrow, true, true, 2}, {CapThrow, true, true, 2},
                {FlashRunPunch, true, true, 1}};
  for (const auto& [item, stronger, rivalsPull, knockedOff] : kCases) {
    SCOPED_TRACE(NameOf(item));
    LineUp({.hero = 8, .item = item});
    // Read before the item is used, so that the gain is measured from the ordinary pull.
    const float force = Manager().currentLevelGameTugInfo.forceMoveTug;
    UseItem();
    // Waits longer than usual, as the item's own show comes before the arrow.
    ASSERT_TRUE(ArrowComes(6));
    EXPECT_EQ(TimesHeard("Wrong"), 0);
    // Each flag counts as 0 or 1, so the sum is the number of rivals out of the match.
    EXPECT_EQ(Puller("Rival1").IsDead() + Puller("Rival2").IsDead() + Puller("Rival3").IsDead(), knockedOff);
    // An item that strengthens adds 0.25 to a pull: a force of 0.5 would give 0.75.
    EXPECT_NEAR(Pull(true), stronger ? force + 0.25f : force, 0.001f);
    EXPECT_NEAR(Pull(false), rivalsPull ? -force : 0, 0.001f);
    EXPECT_TRUE(Manager().player->HoldsRope());
  }
}

TEST_F(TugOfWar, FourItemsWinWithoutATapFromTheBrinkOfDefeat) {
  for (const ItemGameType item : {Banana, LuffyPower, HulkPower, GokuSaiyan}) {
    SCOPED_TRACE(NameOf(item));
    LineUp({.hero = 8, .item = item});
    // Puts the rope far over on the rivals' side. No tap follows, so only the item can turn the
    // match.
    Manager().tugObject->SetPosition({-1.4f, 0});
    UseItem();
    driver->Until(kWinScreen, 8);
  }
}

TEST_F(TugOfWar, ZipDoesNotFallWhenHisDashEndsOverThePit) {
  LineUp({.hero = 10, .item = FlashRunPunch});
  Manager().tugObject->SetPosition({1.4f, 0});
  // Taken before the dash, because he must come back to exactly this place.
  const Vec2 home = Find("Player")->Position();
  UseItem();
  ASSERT_TRUE(ArrowComes(6));
  EXPECT_EQ(Find("Player")->Position(), home);
}

TEST_F(TugOfWar, TheWheelHoldsTheClockAndTheBarInMidMatch) {
  Launch({.scene = "Empty"});
  GameData::I().SetTutorialTugOfWar(false);
  // Written before the mode loads, so that the wheel opens by itself and can be waited for.
  GameData::I().SetCurrentLevelTugMax(20);
  LoadMode(*driver, kMode);
  driver->Until("Popup/SpinItemGamePopup", 5);
  driver->Step(3);
  driver->TapWayOut();
  driver->Step(1);
  Tap();
  ASSERT_TRUE(ArrowComes());

  driver->Tap("openSpinSkillButton");
  const int left = Clock().TimeCountDown();
  driver->Step(5);
  // Neither the clock nor the arrow that was already out may run on behind the wheel.
  EXPECT_EQ(Clock().TimeCountDown(), left);
  EXPECT_EQ(TimesHeard("Wrong"), 0);

  WinItem(*driver, MoreTime);
  UseItem();
  driver->Step(2);
  // The item adds 30 seconds and two have passed since: 40 left would become 68.
  EXPECT_EQ(Clock().TimeCountDown(), left + 30 - 2);
  EXPECT_TRUE(ArrowComes());
}

TEST_F(TugOfWar, ATimeBoosterLengthensTheNextMatchAndEveryGuardCanFire) {
  LineUp();
  // Posted before the first tap, so that the extra 30 seconds are there when the clock starts.
  PostEvent(nullptr, EventID::TimeBooster);
  Tap();
  driver->Frame();
  EXPECT_EQ(Clock().TimeCountDown(), Manager().currentLevelGameTugInfo.timeMaxPlay + 30);

  // The callback holds a reference to this count, which must live until the shots have been fired.
  int bangs = 0;
  Manager().Shoot({&Manager(), [&bangs] { ++bangs; }});
  driver->Step(3);
  EXPECT_EQ(bangs, 2);
}

TEST_F(TugOfWar, TheWheelCanBeOfferedByItsButtonOnceTheTeamIsAtTheRope) {
  Start(kMode);
  Menu().WaitMoveDone();
  driver->Step(0.5f);
  // The team is still on its way, so the button must not show yet even though the menu is already
  // waiting.
  EXPECT_FALSE(FindButton("openSpinSkillButton"));
  ASSERT_TRUE(driver->StepUntil([] { return Manager().IsCharacterStartMoveDone(); }, 5));
  driver->Step(0.5f);
  EXPECT_TRUE(FindButton("openSpinSkillButton"));
}

}  // namespace
}  // namespace nine
