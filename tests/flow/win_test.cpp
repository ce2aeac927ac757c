/*
 * Wins levels and follows the prize into the wallet: the coins that fly in, the bonus for watching
 * a video, the flat sum for declining it, and the popups that take turns on top. A plain win is
 * worth 100 coins and what the level collected is added. Several tests end the game early, or copy
 * its save folder in mid-run, and start a second game on the result, which must hold the same
 * wallet as if nothing had happened. Most checks therefore compare the wallet and the number of
 * reloads.
 */
#include <climits>
#include <filesystem>
#include <fstream>

#include "core/flow/daily_reward_due.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/multiplier_bar.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/save/save_game_manager.h"
#include "framework/ui/canvas_manager.h"
#include "platform/folders.h"
#include "result_fixture.h"

namespace nine {
namespace {

using enum ModeGameType;
using playtest::OpenScreens;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using Balances = std::pair<int, int>;
// Coins first, then diamonds.
Balances Wallet() { return {GameData::I().Coin(), GameData::I().Diamond()}; }

// The arrow keeps swinging by itself, so its place is good only until the next frames move it.
void PointAt(float x) { ResultGame::Find("arrowTrans").SetLocalPosition({x, 0}); }

// Presses with the pointer about `x`, and lets go a slow finger later.
void PressBonusAt(playtest::Driver& game, float x) {
  // The arrow moves on during the 0.3 seconds of the press, so the multiplier must be fixed when
  // the pointer goes down. value() throws if the bonus button cannot be pressed.
  PointAt(x);
  game.Frame();
  game.Down(playtest::FindButton("x2Btn").value());
  game.Step(0.3f);
  game.Up();
}

void CloseTopPopup() {
  PostEvent(nullptr, EventID::CloseOtherPopupOnWin);
  CanvasManager::PopTop(eUILayer::Popup);
}

TEST(Win, PaysAsTheCoinsLandAndADeclineActsOnce) {
  ResultGame run(Battle);
  run.Level().coins = 37;
  run.Level().rank = {{3, 21}};
  run.Win();
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"+137", "+1", "3/21"}));
  EXPECT_THAT(run.game.Events(), Contains("Lv_Com_Battle_1"));
  EXPECT_EQ(GameData::I().Level(Battle), 1);
  EXPECT_EQ(GameData::I().CoinPig(), 137);

  run.game.Step(2.4f);
  // 100 and the 37 collected make 137, which lands in ten whole shares of 13. One share has landed
  // here, and all ten come to 130.
  EXPECT_EQ(Wallet(), Balances(13, 0));
  EXPECT_FALSE(run.Shows("loseItBtn"));
  run.game.Step(3);
  EXPECT_EQ(Wallet(), Balances(130, 1));

  run.ClickTogether({"loseItBtn", "loseItBtn", "x2Btn"});
  playtest::WatchAdvert(run.game);
  run.game.Step(3);
  // The decline adds 100, once. Neither the second click nor the bonus fired with it pays
  // anything.
  EXPECT_EQ(Wallet(), Balances(230, 1));
  EXPECT_EQ(run.reloads, 1);
}

TEST(Win, CoinsOfAnyWorthPayNoLessThanTheLevelAndNoMoreThanTheWalletHolds) {
  // The largest worth plus 100 would overflow, so it is held at INT_MAX. A negative worth counts
  // as nothing, which leaves the 100 and five times that for the bonus.
  for (const auto& [collected, text, paid] :
       {std::tuple{INT_MAX, "+2147483647", INT_MAX}, {INT_MIN, "+100", 100 + 500}}) {
    ResultGame run(ZombieAttack);
    run.Level().coins = collected;
    run.Win();
    EXPECT_THAT(VisibleTexts(), Contains(text));
    run.game.Step(5.5f);
    PressBonusAt(run.game, 0);
    playtest::WatchAdvert(run.game);
    run.game.Step(5);
    EXPECT_EQ(GameData::I().Coin(), paid) << collected;
    EXPECT_GE(GameData::I().CoinPig(), 0);
  }
}

TEST(Win, TheEdgesOfTheZones) {
  ResultGame run(TugOfWar);
  run.Win();
  for (const auto& [x, multiplier] :
       {std::pair{-175, 2}, {-174, 3}, {-50, 3}, {-49, 5}, {45, 5}, {172, 3}, {173, 2}}) {
    // The value is read with no frame between, so the arrow is exactly at x.
    PointAt(float(x));
    EXPECT_EQ(run.Find("multiplierBar").Get<MultiplierBar>()->ValueCoinGet(), multiplier) << x;
  }
}

TEST(Win, TheBonusPaysTheMultiplierUnderThePointerAtThePress) {
  struct Case {
    int diamonds;
    bool multipleDiamond;
    float pointer;
    Balances paid;
  };
  // The bonus also lands in ten whole shares: 137 * 5 = 685 pays 680, 411 pays 410 and 274 pays
  // 270. The win gives one diamond if the level collected any. The bonus then adds one more, or
  // with multipleDiamond the collected number times the multiplier: 1 + 3 * 3 = 10, and 0 for
  // none.
  for (const Case& c : {Case{1, false, 0, {130 + 680, 2}}, Case{3, true, 100, {130 + 410, 10}},
                        Case{3, false, 100, {130 + 410, 2}}, Case{0, true, -250, {130 + 270, 0}},
                        Case{0, false, -250, {130 + 270, 1}}}) {
    ResultGame run(RopeRescue);
    RemoteConfigHolder::Instance().gameConfig.multipleDiamondWin = c.multipleDiamond;
    run.Level().coins = 37;
    run.Level().diamonds = c.diamonds;
    run.Win();
    PressBonusAt(run.game, c.pointer);
    // The press has already settled the choice, so these two clicks must change nothing.
    run.ClickTogether({"x2Btn", "loseItBtn"});
    playtest::WatchAdvert(run.game);
    run.game.Step(8);
    EXPECT_EQ(Wallet(), c.paid);
    EXPECT_EQ(run.reloads, 1);
  }
}

TEST(Win, ASkippedVideoPaysNothingAndLeavesTheBonusOpen) {
  ResultGame run(TugOfWar);
  run.Win();
  PressBonusAt(run.game, 0);
  playtest::SkipAdvert(run.game);
  run.game.Step(0.3f);
  // The arrow swings again after a skipped video, so the next press can win another multiplier.
  EXPECT_NE(run.Find("arrowTrans").LocalPosition().x, 0);
  run.game.Step(5);
  EXPECT_EQ(Wallet(), Balances(100, 1));

  PressBonusAt(run.game, 100);
  playtest::WatchAdvert(run.game);
  EXPECT_FALSE(run.Shows("loseItBtn"));
  run.game.Step(5);
  // At 100 the multiplier is 3: 100 + 300 coins, and a second diamond for the bonus.
  EXPECT_EQ(Wallet(), Balances(400, 2));
}

TEST(Win, ThePrizeIsPaidOnceHoweverTheFlightIsCutShort) {
  const std::function<void(playtest::Driver&)> interruptions[] = {
      [](auto&) {},  // Only the quit at the end.
      [](auto& game) { CanvasManager::PopAllLayer(eUILayer::Popup), game.Step(2); },
      [](auto& game) { World::Current().LoadSceneNow("Empty"), game.Step(2); },
      [](auto& game) { game.Focus(false), game.Focus(true), game.Step(6); },
  };
  for (const auto& interrupt : interruptions) {
    for (const float seconds : {0.f, 2.7f}) {  // Before the first coin, and with some landed and some flying.
      const platform::TemporaryFolder folder;
      {
        ResultGame run(Marbles, folder.Path());
        run.Win();
        run.game.Step(seconds);
        interrupt(run.game);
      }
      const ResultGame restarted(Marbles, folder.Path());
      // Whatever had not landed is paid by the time the next start has run its first second, and
      // what had landed is not paid again.
      EXPECT_EQ(Wallet(), Balances(100, 1)) << "case " << &interrupt - interruptions << " at " << seconds;
    }
  }
}

TEST(Win, AKillLosesNeitherThePrizeNorTheHeroOffer) {
  const platform::TemporaryFolder folder, atTheKill;
  {
    ResultGame run(Marbles, folder.Path());
    // Today's reward is marked as claimed, so its popup does not come before the hero offer.
    GameData::I().SetDayClamReward(DayOfYear());
    GameData::I().SetCountCompleteSkinInLevel(3);
    run.Win();
    // Copied while the game still runs, so nothing that it saves on quitting can help the restart.
    std::filesystem::copy(folder.Path(), atTheKill.Path());
  }
  ResultGame restarted(Marbles, atTheKill.Path());
  EXPECT_EQ(Wallet(), Balances(100, 1));
  restarted.Win();
  // The fourth win was cut off before its offer could be seen, so the next win has to bring it.
  restarted.game.Until(GlobalUIInfo::NewSkinPopup, 3);
}

// The disk, keeping a copy of every save file that it is given.
class SaveFileKeeper final : public platform::FileSystem {
 public:
  std::error_code Rename(const std::string& from, const std::string& to) override {
    // A save takes effect when its finished file is renamed into place, so each successful rename
    // marks one state that a kill could leave behind. The copies stay in the order of writing.
    const std::error_code error = FileSystem::Rename(from, to);
    if (!error && to.ends_with(SaveGameManager::kMandatorySaveName)) kept.push_back(*Read(to));
    return error;
  }

  std::vector<std::string> kept;
};

struct Saved {
  int level, coins, diamonds;
  bool operator==(const Saved&) const = default;
  // GoogleTest calls this to print the values when a comparison fails.
  friend void PrintTo(const Saved& saved, std::ostream* out) {
    *out << "level " << saved.level << ", " << saved.coins << " coins, " << saved.diamonds << " diamonds";
  }
};

// What the game finds at a start after a kill that left `file` behind.
Saved StartFrom(const std::string& folder, const std::string& file) {
  const platform::TemporaryFolder copy;
  std::filesystem::copy(folder, copy.Path());
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the game opens it. Binary mode keeps its bytes unchanged.
  std::ofstream(copy.PathOf(SaveGameManager::kMandatorySaveName), std::ios::binary | std::ios::trunc) << file;
  const ResultGame restarted(Marbles, copy.Path());
  return {GameData::I().Level(Marbles), GameData::I().Coin(), GameData::I().Diamond()};
}

TEST(Win, AKillBetweenAnyTwoWritesFindsTheWinAndTheBonusWholeOrNotAtAll) {
  const platform::TemporaryFolder folder;
  SaveFileKeeper disk;
  {
    ResultGame run(Marbles, folder.Path(), &disk);
    // Drops the saves made while starting up, so that the first copy belongs to the win.
    disk.kept.clear();
    run.Win();
    run.game.Step(1);
    PressBonusAt(run.game, 0);
    playtest::WatchAdvert(run.game);
    run.game.Step(1);
  }
  const Saved before{0, 0, 0}, won{1, 100, 1}, watched{1, 100, 2}, bonus{1, 600, 2};
  std::vector<Saved> found{before};
  for (const std::string& file : disk.kept) {
    const Saved saved = StartFrom(folder.Path(), file);
    // Runs of equal states are folded into one, so `found` lists the changes in order. A half-paid
    // win or bonus would appear as an extra entry.
    if (found.back() != saved) found.push_back(saved);
  }
  EXPECT_THAT(found, ElementsAre(before, won, watched, bonus));
}

TEST(Win, EveryFourthWinOffersAHeroAndThePiggyBankStopsAtItsCap) {
  ResultGame run(TugOfWar);
  GameData::I().SetDayClamReward(DayOfYear());
  RemoteConfigHolder::Instance().gameConfig.maxCoinPig = 250;
  std::vector<int> offers;
  for (int win = 1; win <= 8; ++win) {
    run.Win();
    run.game.Step(2);
    // The offer covers the win screen and must be closed before the decline button can be tapped.
    if (playtest::IsOpen(GlobalUIInfo::NewSkinPopup)) offers.push_back(win), CloseTopPopup();
    run.game.TapWhenReady("loseItBtn");
    playtest::SkipAdvert(run.game);
    run.game.Step(2);
  }
  EXPECT_THAT(offers, ElementsAre(4, 8));
  // Each win gives 100 and its decline 100 more. The piggy bank is given 100 a win, and stops at
  // 250 instead of reaching 800.
  EXPECT_EQ(Wallet(), Balances(8 * 200, 8));
  EXPECT_EQ(GameData::I().CoinPig(), 250);
}

TEST(Win, TheDailyRewardTheVideoAndTheHeroOfferTakeTurns) {
  ResultGame run(GlassBridge);
  EXPECT_EQ(DayOfYear(), 153);
  GameData::I().SetLevel(GlassBridge, 1);
  GameData::I().SetCountCompleteSkinInLevel(3);
  run.Win();
  run.game.Step(5);
  // No claim has been recorded for today, so the daily reward opens first, and the bonus button
  // stays hidden beneath it.
  EXPECT_THAT(OpenScreens(), ElementsAre(GlobalUIInfo::WinPopup, GlobalUIInfo::DailyRewardPopup));
  EXPECT_FALSE(run.Shows("x2Btn"));

  CloseTopPopup();
  run.game.Step(0.5f);
  PressBonusAt(run.game, 0);
  run.game.Step(4);
  // The hero offer is due after this fourth win, but it waits until the video has been watched.
  EXPECT_THAT(OpenScreens(), ElementsAre(GlobalUIInfo::WinPopup));
  playtest::WatchAdvert(run.game);
  run.game.Step(5);
  EXPECT_THAT(OpenScreens(), ElementsAre(GlobalUIInfo::WinPopup, GlobalUIInfo::NewSkinPopup));

  CloseTopPopup();
  run.game.Step(5);
  EXPECT_EQ(Wallet(), Balances(600, 2));
  // The scene is reloaded once, after the last popup has gone.
  EXPECT_EQ(run.reloads, 1);
}

}  // namespace
}  // namespace nine
