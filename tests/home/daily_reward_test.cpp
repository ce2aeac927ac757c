/*
 * Plays the hub with its daily calendar and compares coins, diamonds and heroes before and after
 * each claim. Claims are made through the same buttons a player taps, with waits where a button
 * appears late. One test carries progress over seven dates through a shared data folder, one tries
 * to collect a day twice, and one inspects each state of the record written during a claim.
 */
#include "backup.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "framework/ui/canvas_manager.h"
#include "hub_game.h"
#include "playtest/pilot.h"

namespace nine {
namespace {

using GlobalUIInfo::DailyRewardPopup;
using playtest::FindButton;
using playtest::IsOpen;

// Wins the second level of the first mode, which is when the calendar starts to appear.
void WinALevel(HubGame& run) {
  run.Record().SetCurrentLevel(1);
  // A win at a count of 3 brings up the offer of a new hero, so starting from zero keeps that
  // popup out of the way.
  run.Record().SetCountCompleteSkinInLevel(0);
  run.game.Enter(0);
  playtest::Autoplay(run.game, playtest::Outcome::Win);
  run.game.Step(1);
}

TEST(DailyReward, SevenDaysAreClaimedOverSevenDates) {
  const platform::TemporaryFolder folder;
  playtest::Setup setup{.dataFolder = folder.Path()};
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    // A new game each day, sharing only the folder, so the calendar's progress has to survive on
    // disk. The date moves on by one day at the end of each round.
    HubGame run(setup);
    WinALevel(run);
    ASSERT_TRUE(IsOpen(DailyRewardPopup));

    const DailyRewardConfig::Gift gift = run.Remote().dailyRewardConfig.Day(day);
    // Read after the win, so that the difference below holds the gift alone.
    const int coins = run.Record().Coin();
    const int diamonds = run.Record().Diamond();
    // The plain claim is not offered at first, which is why it is tapped with TapWhenReady. A day
    // that gives a hero has its own button and no doubling.
    EXPECT_FALSE(FindButton("claimButton"));
    EXPECT_EQ(bool(FindButton("claimX2Button")), gift.skin == 0);
    run.game.TapWhenReady(gift.skin == 0 ? "claimButton" : "getstkinBtn");
    EXPECT_EQ(run.Record().Coin() - coins, gift.coin);
    EXPECT_EQ(run.Record().Diamond() - diamonds, gift.diamond);
    if (gift.skin != 0) EXPECT_EQ(run.Record().SkinSelectedID(), gift.skin);

    run.game.TapWhenReady("loseItBtn", 15);
    setup.date = setup.date.PlusSeconds(DateTime::kSecondsPerDay);
  }
  HubGame run(setup);
  EXPECT_TRUE(run.Record().CheckSkinUnlock(7));
  ExpectWornInALevel(run, 10);
  playtest::Autoplay(run.game, playtest::Outcome::Win);
  run.game.Step(1);
  EXPECT_FALSE(IsOpen(DailyRewardPopup));
}

TEST(DailyReward, AnOwnedHerosDayCanBeDoubledButOnlyOnce) {
  HubGame run;
  run.Record().SetIndexOfDayDaily(2);
  run.Record().UnlockSkin(7);
  // The captures fix the balances as they are now; each later call subtracts them from the current
  // ones.
  const auto gained = [coins = run.Record().Coin(), diamonds = run.Record().Diamond()] {
    return std::pair(GameData::I().Coin() - coins, GameData::I().Diamond() - diamonds);
  };
  const Ref<Node> calendar = CanvasManager::Push(DailyRewardPopup)->node;
  run.game.Step(1);
  run.SkipVideo("claimX2Button");
  EXPECT_EQ(gained(), std::pair(0, 0));

  run.WatchVideo("claimX2Button");
  // Emits the click directly, whether or not the button could be tapped, to try for a second
  // payment after the doubled one. The Ref keeps the calendar's node at hand for this.
  calendar->FindBelow("claimButton")->Get<Button>()->clicked.Emit();
  run.game.Step(2);
  EXPECT_FALSE(IsOpen(DailyRewardPopup));

  CanvasManager::Push(DailyRewardPopup);
  run.game.TapWhenReady("claimButton");
  run.game.Step(2);
  EXPECT_FALSE(IsOpen(DailyRewardPopup));
  // The day gives 500 coins and 2 diamonds; doubled, and with the video's own diamond, that is
  // 1000 and 5. The second calendar below the first adds nothing.
  EXPECT_EQ(gained(), std::pair(2 * 500, 2 * 2 + 1));  // Every video earns a diamond.
  EXPECT_EQ(run.Record().IndexOfDayDaily(), 3);
  EXPECT_EQ(run.Record().SkinSelectedID(), 0);
}

TEST(DailyReward, IsNeverSavedPaidWithoutTheDayMarkedOrTheReverse) {
  // Declared before the game that writes through it, so it is destroyed after it.
  SavedStates disk;
  HubGame run({.files = &disk});
  CanvasManager::Push(DailyRewardPopup);
  disk.Forget();
  run.game.TapWhenReady("claimButton");
  disk.ExpectBothOrNeither(
      [](const GameDataSave& state) { return state.coin == 200 && state.diamond == 3; },
      [](const GameDataSave& state) { return state.indexOfDayDaily == 1 && state.dayClamReward != 0; });
}

}  // namespace
}  // namespace nine
