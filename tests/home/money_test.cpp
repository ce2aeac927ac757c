/*
 * Checks the two places on the hub that pay out currency: the piggy bank, which pays when full,
 * and the top-up popup, which pays for a watched video. The tests set the balances and limits
 * first, open the popup by its button and compare the record afterwards. Two bank tests also cut
 * the payout short or inspect the saves made during it, since emptying the bank and adding the
 * coins must go together.
 */
#include "home/backup.h"
#include "home/hub_game.h"

namespace nine {
namespace {

using playtest::FindButton;
using playtest::IsOpen;

// Sets the limit and the contents before the tap, so the popup opens on those numbers. With a
// limit of 95, 94 is one short and 95 is full.
void OpenBank(HubGame& hub, int coins) {
  hub.Remote().gameConfig.maxCoinPig = 95;
  hub.Record().SetCoinPig(coins);
  hub.Tap("pigButton");
}

TEST(PiggyBank, CannotBeBrokenUntilItIsFull) {
  HubGame hub;
  OpenBank(hub, 94);
  EXPECT_TRUE(hub.Shows("94/95"));
  EXPECT_FALSE(FindButton("btnGet") || FindButton("btnAds"));
  // While the bank is filling, this button just closes the popup and leaves the 94 coins inside.
  hub.Tap("btnGetMore");
  EXPECT_FALSE(IsOpen(GlobalUIInfo::PiggyPopup));
  EXPECT_EQ(hub.Record().CoinPig(), 94);
}

TEST(PiggyBank, PaysTenSharesAndDoubleOnlyForAWatchedVideo) {
  HubGame hub;
  OpenBank(hub, 95);
  hub.Tap("btnGet");
  hub.game.Step(5);
  // Ten equal whole shares of 95 are 9 each, so 90 is paid and the remainder is dropped, though
  // the bank still goes to 0.
  EXPECT_EQ(hub.Record().Coin(), 90);
  EXPECT_EQ(hub.Record().CoinPig(), 0);

  OpenBank(hub, 95);
  hub.SkipVideo("btnAds");
  // A skipped video leaves the bank full and the popup open, so the same button can be tapped
  // again below.
  EXPECT_EQ(hub.Record().CoinPig(), 95);
  hub.WatchVideo("btnAds");
  hub.game.Step(5);
  // Doubling comes before the division: 190 makes ten shares of 19 with nothing lost, where twice
  // the rounded 90 would be 180.
  EXPECT_EQ(hub.Record().Coin(), 90 + 190);
  EXPECT_FALSE(IsOpen(GlobalUIInfo::PiggyPopup));
}

TEST(PiggyBank, PaysOnceWhereverTheShowIsCutShort) {
  for (const float seconds : {0.f, 1.5f, 2.8f}) {
    SCOPED_TRACE(seconds);
    HubGame hub;
    OpenBank(hub, 95);
    // Uses the driver's own tap, as the helper's added wait would make the 0-second case
    // impossible.
    hub.game.Tap("btnGet");
    hub.game.Step(seconds);
    // Replacing the scene takes the popup away in mid-show. The full 90 must still arrive, and
    // just once.
    World::Current().LoadSceneNow("Empty");
    hub.game.Step(5);
    EXPECT_EQ(hub.Record().Coin(), 90);
    EXPECT_EQ(hub.Record().CoinPig(), 0);
  }
}

TEST(PiggyBank, IsNeverSavedEmptyWithoutItsCoins) {
  SavedStates disk;
  HubGame hub({.files = &disk});
  OpenBank(hub, 95);
  // Drops the saves from before the payout, when an empty bank stood beside 0 coins.
  disk.Forget();
  hub.Tap("btnGet");
  hub.game.Step(5);
  disk.ExpectBothOrNeither([](const GameDataSave& state) { return state.coinPig == 0; },
                           [](const GameDataSave& state) { return state.coin == 90; });
}

TEST(TopUp, PaysTheCurrencyThatWasAskedForAndStaysOpen) {
  HubGame hub;
  hub.Tap("diamondBtn");
  EXPECT_FALSE(FindButton("getMoneyBtn"));
  hub.SkipVideo("getDiamondBtn");
  EXPECT_EQ(hub.Record().Diamond(), 0);
  hub.WatchVideo("getDiamondBtn");
  EXPECT_EQ(hub.Record().Diamond(), 3);
  EXPECT_TRUE(hub.Shows("You got 3 diamonds"));
  hub.Tap("closeButton");

  hub.Tap("moneyBtn");
  EXPECT_FALSE(FindButton("getDiamondBtn"));
  hub.WatchVideo("getMoneyBtn");
  EXPECT_EQ(hub.Record().Coin(), 300);
  EXPECT_TRUE(hub.Shows("You got 300 coins"));
}

// Sent there by a price, the player is told what it was for; the counters' own way in needs no reason.
TEST(TopUp, SaysWhatThePlayerCameShortOf) {
  HubGame hub;
  // The price has to be set before the card is tapped; both it and the balance appear in the
  // sentence checked below.
  hub.Remote().selectModeConfig.diamondUnlock.at(size_t(ModeGameType::ZombieAttack)) = 4;
  hub.Record().SetDiamond(1);
  hub.Tap("zombieAtkModeButton");
  EXPECT_TRUE(hub.Shows("Zombie Attack costs 4 diamonds. You have 1."));
  hub.Tap("closeButton");

  hub.Tap("diamondBtn");
  EXPECT_TRUE(FindButton("getDiamondBtn"));
  // The popup is opened a second time, so a reason left over from the first visit would show up
  // here.
  EXPECT_FALSE(std::ranges::any_of(
      VisibleTexts(), [](const std::string& text) { return text.find("costs") != std::string::npos; }));
  hub.Tap("closeButton");

  hub.Tap("decorButton");
  hub.Tap("SwingPlot");
  hub.Tap("buySwing");
  EXPECT_TRUE(hub.Shows("Swing costs 3000 coins. You have 0."));
}

}  // namespace
}  // namespace nine
