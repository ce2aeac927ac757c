/*
 * Plays marbles matches by letting each side throw and then placing the marble where the test
 * wants it, so that the mode's own scoring decides from known positions. NextThrow waits for a
 * hand to hold a marble and gets it thrown, DropNext moves it, and PlayPair does this twice, once
 * for each side. Reach instead throws at a chosen velocity and measures where the marble stops.
 * The track runs towards negative x, so the smaller x is the better throw.
 */
#include "engine/data/assets.h"
#include "engine/ui/survey.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/marbles/game_bi_manager.h"
#include "modes/playground/marbles/game_bi_menu.h"
#include "modes/support/finished_mode.h"

namespace nine {
namespace {

using namespace playtest;
using enum GameBiMenu::Step;
using testing::Contains;
using testing::ElementsAre;

constexpr ModeGameType kMode = ModeGameType::Marbles;
constexpr float kHole = -6;

INSTANTIATE_TEST_SUITE_P(Marbles, FinishedMode,
                         testing::Values(ModeRow{.mode = kMode, .levels = 30, .seeds = 5}));

class Marbles : public ModeTest {
 protected:
  static GameBiManager& Manager() { return GameBiManager::Instance(); }
  static GameBiMenu& Menu() {
    return *CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->node->Get<GameBiMenu>();
  }
  // A marble counts as held while its body is kinematic; with no marble at all the answer is
  // false.
  static bool IsInHand(Ref<Bi> marble) { return marble && marble->node->Get<Body>()->kinematic; }
  static bool IsMarked(std::string_view path) { return Menu().node->Find(path)->IsActive(); }

  void Begin(uint64_t seed = 1) {
    Start(kMode, {.seed = seed});
    driver->TapWhenReady("playButtonEvent");
    Await([] { return Manager().IsPlayGame(); });
  }

  // A failed wait returns from this helper alone, and the calling test goes on.
  void Await(const std::function<bool()>& done) { ASSERT_TRUE(driver->StepUntil(done, 20)); }
  void AwaitTheNeedle() {
    Await([] { return FindButton("controlButtonEvent") && Menu().StepInTurn() == Aiming; });
  }
  void Tap() { driver->TapAt(WindowSize() / 2.f); }

  // Lets whoever is next throw, and gives the marble as it leaves the hand.
  Ref<Bi> NextThrow() {
    Await([] { return IsInHand(Manager().biCheckPlayer) || IsInHand(Manager().biCheckBot); });
    const Ref<Bi> marble = Menu().IsPlayersTurn() ? Manager().biCheckPlayer : Manager().biCheckBot;
    // The first tap fixes the angle and the second the power. The bot throws without help.
    if (Menu().IsPlayersTurn()) {
      AwaitTheNeedle();
      Tap();
      Tap();
    }
    Await([&] { return !IsInHand(marble); });
    return marble;
  }

  // Drops the next marble straight down at its side's x.
  void DropNext(float playerX, float botX) {
    const Ref<Bi> marble = NextThrow();
    marble->node->SetPosition({marble->acttor == Bi::kPlayers ? playerX : botX, -2});
    marble->node->Get<Body>()->Halt();
    // Being still is not enough, since a marble just halted in the air has no speed either until
    // it starts to fall.
    Await([&] { return marble->HasLanded() && marble->IsStill(); });
    driver->Step(0.1f);
  }

  void PlayPair(float playerX, float botX) {
    DropNext(playerX, botX);
    DropNext(playerX, botX);
  }

  // Where a throw stops, outside any match.
  float Reach(Vec2 velocity, bool byBot = false) {
    byBot ? Manager().SetBiBot() : Manager().SetBiPlayer();
    const Ref<Bi> marble = byBot ? Manager().biCheckBot : Manager().biCheckPlayer;
    driver->Step(1);
    byBot ? Manager().BotNem(velocity) : Manager().PlayerNem(velocity);
    Await([&] { return marble->HasLanded(); });
    EXPECT_TRUE(driver->StepUntil([&] { return marble->IsStill(); }, 4)) << velocity.x << ", " << velocity.y;
    driver->Frame();
    const float x = marble->node->Position().x;
    // Removed so that the next throw does not run into it.
    marble->node->Destroy();
    return x;
  }
};

// The lead is the bot's x less the player's. In the first pair it is 0.4, which is too little and
// gives the pair to the bot; in the second it is 0.6, which is enough. That makes one pair each,
// so the third decides.
TEST_F(Marbles, ThePlayerNeedsAClearLeadAndOnePairEachGoesToAThird) {
  Begin();
  PlayPair(-3, -2.6f);
  EXPECT_THAT(VisibleTexts(), Contains("TOO CLOSE! YOUR RIVAL TAKES IT"));
  EXPECT_TRUE(IsMarked("Mine/1/Lost") && IsMarked("Theirs/1/Won"));
  EXPECT_FALSE(IsMarked("Mine/1/Won") || IsMarked("Mine/2/Lost"));

  PlayPair(-3.2f, -2.6f);
  EXPECT_TRUE(IsMarked("Mine/2/Won") && IsMarked("Theirs/2/Lost"));
  EXPECT_FALSE(Manager().IsDecided());

  PlayPair(-9, 0);
  EXPECT_TRUE(Manager().IsWin());
  driver->Until(kWinScreen, 3);
  EXPECT_TRUE(Manager().bot->IsLose() && Manager().player->IsWin());
}

// The strip has a slot on each side for every pair that can be played.
TEST_F(Marbles, TheLevelTableSetsThePairsTheClockAndHowFarTheBotRollsAndItsLastRowHoldsPastItsEnd) {
  Launch({.scene = "Empty"});
  const auto table = Assets().Load("levels/marbles.json").As<AllLevelMarbles>().allLevelInfo;
  const LevelMarblesInfo& first = table.front();
  const LevelMarblesInfo& last = table.back();
  ASSERT_NE(first.TotalTurn / 2, last.TotalTurn / 2);
  ASSERT_NE(first.timeMax, last.timeMax);
  ASSERT_GT(first.botRolling, last.botRolling);

  std::vector<float> reach;
  const int end = int(table.size()) - 1;
  for (const auto& [level, row] : {std::pair(0, first), {end, last}, {end + 50, last}}) {
    SCOPED_TRACE(testing::Message() << "level " << level + 1);
    Start(kMode, {.level = level});
    EXPECT_EQ(Manager().TotalTurn, row.TotalTurn);
    EXPECT_EQ(Manager().Countdown()->GetTimeMax(), row.timeMax);
    for (const std::string side : {"Mine/", "Theirs/"}) {
      // The number of pairs is half of TotalTurn: with a TotalTurn of 4, slots 1 and 2 show and
      // slot 3 is hidden.
      for (int pair = 1; pair <= 3; ++pair)
        EXPECT_EQ(Menu().node->Find(side + std::to_string(pair))->IsActive(), pair <= row.TotalTurn / 2);
    }
    // With its listeners gone, this event no longer passes the throws made by Reach on to the
    // match.
    Manager().actionNemBiXong.Clear();
    reach.push_back(Reach({-8, 4}, true));  // Short of the hole.
  }
  // The same throw must go at least 2 units farther on the last level, where botRolling is lower.
  EXPECT_LT(reach[1], reach[0] - 2);
  EXPECT_NEAR(reach[2], reach[1], 0.01f);
}

// With one shot, heard as the guard fires it.
TEST_F(Marbles, BothAreShotWhenTheThrowsRunOut) {
  Begin();
  // Four throws give each side one pair, and the fifth has no partner to be measured against, so
  // nobody gets ahead.
  Manager().TotalTurn = 5;
  PlayPair(-3, 0);
  PlayPair(0, -3);
  DropNext(0, 0);
  // Each poll before the loss stores the number of shots heard so far, so what remains is the
  // count from the last poll before the player was shot.
  int beforeTheShot = 0;
  ASSERT_TRUE(driver->StepUntil(
      [&] { return Manager().player->IsLose() || (beforeTheShot = TimesHeard("GunShot"), false); }, 5));
  EXPECT_EQ(beforeTheShot, 0) << "heard while the guard raised the gun";
  driver->Until(kLoseScreen, 3);
  EXPECT_TRUE(Manager().bot->IsLose() && Manager().player->IsLose());
  EXPECT_EQ(TimesHeard("GunShot"), 1);
}

// Let go after 0.3 s, the press has set the angle alone, and the power waits for a second press
// 0.4 s later. Held for 0.7 s, the same press sets the angle and throws on release.
TEST_F(Marbles, ATapWaitsForTheNextPressAndALongPressThrowsWhenLetGo) {
  for (const auto [held, step] : {std::pair{0.3f, ChoosingPower}, {0.7f, Thrown}}) {
    Begin();
    AwaitTheNeedle();
    driver->Step(0.5f);
    driver->Down(WindowSize() / 2.f);
    driver->Step(held);
    driver->Up();
    EXPECT_EQ(Menu().StepInTurn(), step);
    if (step == ChoosingPower) {
      driver->Step(0.4f);
      driver->Down(WindowSize() / 2.f);
    }

    // Either way the needle was half way up, and the bar had been filling for 0.7 s.
    Await([] { return !IsInHand(Manager().biCheckPlayer); });
    const Vec2 velocity = Manager().biCheckPlayer->node->Get<Body>()->velocity;
    // 0.7 of the full 20.5 is a speed of 14.35 towards negative x.
    EXPECT_NEAR(velocity.x, -0.7f * 20.5f, 1.2f);
    EXPECT_NEAR(velocity.y / -velocity.x, 0.6f, 0.05f);
  }
}

TEST_F(Marbles, EveryThrowStopsInTheAlleyAndBothAngleAndPowerCount) {
  Start(kMode);
  Manager().actionNemBiXong.Clear();
  for (float speed = 0; speed <= 20.5f; speed += 2.05f) {
    for (const float slope : {0.2f, 0.4f, 0.6f, 0.8f, 1.f}) {
      EXPECT_LT(std::abs(Reach({-speed, speed * slope})), 12.5f);
      // The bot's upward speed is scaled from 12, whatever its forward speed.
      EXPECT_LT(std::abs(Reach({-speed, 12 * slope}, true)), 12.5f);
    }
  }

  // A reference throw that must get past -9. Each of the three variations below has to stop more
  // than 4 units short of it, so neither angle nor power can be ignored.
  const float best = Reach({-18.5f, 10.5f});
  EXPECT_LT(best, -9);
  EXPECT_GT(Reach({-18.5f, 3.5f}), best + 4) << "too flat";
  EXPECT_GT(Reach({-12, 7}), best + 4) << "too weak";
  EXPECT_GT(Reach({-20.5f, 20.5f}), best + 4) << "back off the mattress";
}

TEST_F(Marbles, AMarbleThatStaysInTheHoleIsReportedButScoresAsAnyOther) {
  Begin();
  std::vector<int> holed;
  Manager().actionWin.Connect(&*driver, [&](int acttor) { holed.push_back(acttor); });
  // The player's marble lies in the hole and the bot's beyond it at -9, so the bot takes the pair
  // on distance. The listener must hear exactly one report, the player's.
  PlayPair(kHole, -9);
  driver->Step(1);
  EXPECT_THAT(holed, ElementsAre(Bi::kPlayers));
  EXPECT_TRUE(IsMarked("Theirs/1/Won"));
}

TEST_F(Marbles, AWinningMarbleThatStopsAfterTheTimeOutChangesNothing) {
  Begin();
  PlayPair(-3, 0);
  DropNext(-3, 0);
  const Ref<Bi> last = NextThrow();
  last->node->SetPosition({last->acttor == Bi::kPlayers ? -3 : 0, -2});
  last->node->Get<Body>()->Halt();
  // The player already has the first pair, and the falling marble would complete a second one for
  // him, and with it the match. Time ends before it lands, so the result must stay a loss for
  // both.
  Manager().Countdown()->EndCountDown();
  driver->Step(0.5f);
  EXPECT_THAT(VisibleTexts(), Contains("TIME'S UP!"));  // Or nothing would say why both are shot.

  driver->Step(8);
  EXPECT_TRUE(IsOpen(kLoseScreen));
  EXPECT_EQ(ResultScreens(), 1);
  EXPECT_TRUE(Manager().bot->IsLose() && Manager().player->IsLose());
  EXPECT_FALSE(IsMarked("Mine/2/Won"));
}

TEST_F(Marbles, AThrowerWalksToTheSpotOnceTheOtherHasLeftIt) {
  Start(kMode);
  const Vec2 home = Manager().bot->node->Position();
  Manager().bot->MoveToPosNem({});
  driver->Step(1);
  ASSERT_NE(Manager().bot->node->Position(), home);

  Menu().Move();
  driver->Step(1);
  EXPECT_LT(Distance(Manager().bot->node->Position(), home), 0.01f);
  // After 1 s the bot is back home and the player has no marble yet; a second later the player
  // stands on the spot holding one.
  EXPECT_FALSE(Manager().biCheckPlayer);
  driver->Step(1);
  EXPECT_TRUE(Manager().player->InPosNem() && IsInHand(Manager().biCheckPlayer));
}

}  // namespace
}  // namespace nine
