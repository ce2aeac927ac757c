/*
 * Follows the ways to get a hero: the home panel, the skin shop with its roulette, and the offer
 * after a win. The tests set up a balance or a counter, tap through the screens and then check
 * ownership, the remaining money and, with ExpectWornInALevel, that the hero really appears in
 * play. Where money changes hands, SavedStates captures each write, so that payment and hero can
 * be compared in every state that reached the disk.
 */
#include "core/characters/heroes.h"
#include "core/flow/daily_reward_due.h"
#include "engine/skeleton/skeleton.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "home/backup.h"
#include "home/hub_game.h"
#include "home/skins/item_skin_ui.h"
#include "platform/folders.h"
#include "playtest/pilot.h"

namespace nine {
namespace {

using playtest::FindButton;
using playtest::IsOpen;
using testing::AnyOf;

// On the page that is showing.
void TapCell(HubGame& hub, int skin) {
  for (const auto& [control, pixel] : TapTargets()) {
    const Ref<ItemSkinUI> cell = control->node->Get<ItemSkinUI>();
    if (cell && cell->IdSkin() == skin) return hub.game.TapAt(pixel);
  }
  // Reached when no tappable cell matches. FAIL returns from this helper only, so the calling test
  // carries on.
  FAIL() << "no cell sells skin " << skin;
}

// The heroes whose cells can be tapped now.
std::vector<int> CellsInView() {
  std::vector<int> skins;
  for (const auto& [control, pixel] : TapTargets()) {
    if (const Ref<ItemSkinUI> cell = control->node->Get<ItemSkinUI>()) skins.push_back(cell->IdSkin());
  }
  return skins;
}

// Works as a sign of payment because the tests hand out exactly the price, which leaves nothing in
// either currency.
bool IsBroke(const GameDataSave& state) { return state.coin + state.diamond == 0; }
std::function<bool(const GameDataSave&)> Owns(int hero) {
  // Copies the number into the predicate, which is called after this function has returned.
  return [hero](const GameDataSave& state) { return std::ranges::count(state.listSkinUnlocked, hero) > 0; };
}

void OpenRoulette(HubGame& hub) {
  hub.Tap("skinButton");
  hub.Tap("nextPageButton");
}

TEST(HomePanel, SellsAHeroForDiamondsOrCoinsOnlyAtItsPrice) {
  struct Route {
    const char* button;
    // A pointer to the method that adds the currency, so both routes run through the same steps.
    void (GameData::*add)(int64_t);
    int price;
    const char* topUp;
  };
  for (const Route route : {Route{"buySkinDiamondBtn", &GameData::AddDiamond, 8, "getDiamondBtn"},
                            Route{"buySkinCoinBtn", &GameData::AddCoin, 1500, "getMoneyBtn"}}) {
    SCOPED_TRACE(route.button);
    SavedStates disk;
    HubGame hub({.files = &disk});
    (hub.Record().*route.add)(route.price - 1);
    hub.Tap("hero1");
    hub.Tap(route.button);
    EXPECT_TRUE(FindButton(route.topUp));
    EXPECT_EQ(hub.Record().SkinSelectedID(), 0);
    hub.Tap("closeButton");

    (hub.Record().*route.add)(1);
    // A record from before the money was added has an empty purse and would pass for paid without
    // the hero, so earlier states must go.
    disk.Forget();
    hub.Tap(route.button);
    disk.ExpectBothOrNeither(IsBroke, Owns(1));
    EXPECT_EQ(hub.Record().Coin() + hub.Record().Diamond(), 0);
    EXPECT_FALSE(FindButton(route.button));
    ExpectWornInALevel(hub, 1);
  }
}

TEST(HomePanel, CountsVideosTowardsAHeroAcrossRuns) {
  const platform::TemporaryFolder folder;
  {
    HubGame hub({.dataFolder = folder.Path()});
    hub.Tap("hero2");
    EXPECT_FALSE(FindButton("buySkinCoinBtn"));
    hub.SkipVideo("buySkinAdsBtn");
    hub.WatchVideo("buySkinAdsBtn");
    // The skipped video counts for nothing and one watched is not enough. The second run watches
    // just one more, so the first must have been remembered on disk.
    EXPECT_FALSE(hub.Record().CheckSkinUnlock(2));
  }
  HubGame hub({.dataFolder = folder.Path()});
  hub.Tap("hero2");
  hub.WatchVideo("buySkinAdsBtn");
  ExpectWornInALevel(hub, 2);
}

TEST(HomePanel, OffersOnlyWhatTheRemoteRecordsPrice) {
  HubGame hub;
  // With videos switched off, hero 2 gets the coin button it lacks otherwise; with no diamond
  // prices left, that button goes too.
  hub.Remote().gameConfig.useAdsSkin = false;
  hub.Remote().diamondSkin.diamondSkinPrices.clear();
  hub.Tap("hero2");
  EXPECT_TRUE(FindButton("buySkinCoinBtn"));
  EXPECT_FALSE(FindButton("buySkinAdsBtn") || FindButton("buySkinDiamondBtn"));
}

TEST(HomePanel, AHeroPickedOverAWaitingLevelPlaysIt) {
  HubGame hub;
  hub.Record().UnlockSkin(10);
  // The level is already waiting when the popup opens over it, so the newly picked hero has to
  // replace the one it was entered with.
  hub.game.Enter(0);
  hub.Tap("selectModePopup");
  hub.Tap("hero10");
  hub.Tap("closeButton");
  hub.game.Step(2);
  EXPECT_FALSE(IsOpen(GlobalUIInfo::SelectModePopup));
  EXPECT_TRUE(IsOnScreen(10));
}

TEST(SkinShop, TheFirstPageSellsForDiamondsOrVideos) {
  SavedStates disk;
  HubGame hub({.files = &disk});
  hub.Record().SetDiamond(20);
  hub.Tap("skinButton");
  // Nothing is for sale until a cell has been picked.
  EXPECT_FALSE(FindButton("diamondButton"));
  TapCell(hub, 9);
  disk.Forget();
  hub.Tap("diamondButton");
  disk.ExpectBothOrNeither(IsBroke, Owns(9));
  EXPECT_EQ(hub.Record().Diamond(), 0);
  EXPECT_EQ(hub.Record().SkinSelectedID(), 9);

  TapCell(hub, 10);
  for (int watched = 0; watched < 5; ++watched) {
    // Checked before each video, so four are shown to be too few and the fifth brings the hero.
    EXPECT_FALSE(hub.Record().CheckSkinUnlock(10));
    hub.WatchVideo("adsGetButton");
  }
  EXPECT_EQ(hub.Record().SkinSelectedID(), 10);
  EXPECT_FALSE(FindButton("adsGetButton"));

  // Hero 9 is already owned, so tapping its cell puts it on again without payment.
  TapCell(hub, 9);
  hub.Tap("closeButton");
  EXPECT_TRUE(IsOnScreen(9)) << "the home panel follows the shop";
  ExpectWornInALevel(hub, 9);
}

TEST(SkinShop, ATapByNameTakesTheCellOnThePageInView) {
  HubGame hub;
  hub.Tap("skinButton");
  const std::vector<int> inView = CellsInView();
  ASSERT_FALSE(inView.empty());
  hub.Tap("cell1");  // Every page has one.
  // A tap that went to another page's cell of the same name would change what is in view.
  EXPECT_EQ(CellsInView(), inView);
}

TEST(SkinShop, TheRouletteChargesARisingPriceDownToTheLastHeroOfItsPage) {
  HubGame hub;
  // The three prices in order, 3600 in all: the balance falls to 2800, then 1600, then 0.
  hub.Record().SetCoin(800 + 1200 + 1600);
  OpenRoulette(hub);
  for (const int coinsLeft : {1200 + 1600, 1600, 0}) {
    hub.game.TapWhenReady("randomButton");
    // While the wheel turns there is no second spin and no way out, and the coins are already
    // gone.
    EXPECT_FALSE(FindButton("randomButton") || FindButton("closeButton"));
    EXPECT_EQ(hub.Record().Coin(), coinsLeft);
  }
  hub.game.Step(1);
  for (const int hero : {1, 2, 3}) EXPECT_TRUE(hub.Record().CheckSkinUnlock(hero));
  EXPECT_FALSE(FindButton("randomButton"));

  hub.Tap("nextPageButton");
  // The next page still has heroes to sell, but with no coins left the button leads to the offer
  // of more.
  hub.Tap("randomButton");
  EXPECT_TRUE(FindButton("getMoneyBtn"));
  ExpectWornInALevel(hub, hub.Record().SkinSelectedID());
}

TEST(SkinShop, QuittingWhileTheRouletteRunsKeepsTheHero) {
  const platform::TemporaryFolder folder;
  {
    SavedStates disk;
    HubGame hub({.dataFolder = folder.Path(), .files = &disk});
    hub.Record().SetCoin(800);
    OpenRoulette(hub);
    disk.Forget();
    hub.game.Tap("randomButton");
    // The winner is already selected at this point, before the wheel has stopped, so payment and
    // hero can be saved together. The game then ends in mid-spin at the closing brace.
    disk.ExpectBothOrNeither(IsBroke, Owns(hub.Record().SkinSelectedID()));
  }
  HubGame hub({.dataFolder = folder.Path()});
  EXPECT_EQ(hub.Record().Coin(), 0);
  EXPECT_THAT(hub.Record().SkinSelectedID(), AnyOf(1, 2, 3));
}

TEST(SkinShop, SurvivesAnEmptyRemoteRecord) {
  HubGame hub;
  // Emptied before the shop opens, so the page finds no price and must leave out its button.
  hub.Remote().skinshopConfig = {};
  OpenRoulette(hub);
  EXPECT_FALSE(FindButton("randomButton"));
}

TEST(NewSkinOffer, TheFourthWinOffersAHeroForAVideo) {
  HubGame hub;
  hub.Record().SetCountCompleteSkinInLevel(3);
  // Marks today's daily reward as taken, so that the calendar does not come up after the win.
  hub.Record().SetDayClamReward(DayOfYear());
  hub.game.Enter(0);
  playtest::Autoplay(hub.game, playtest::Outcome::Win);
  hub.game.Until(GlobalUIInfo::NewSkinPopup, 20);
  hub.game.Step(1);
  // A second after opening, refusing is not yet offered; a skipped video gives no hero either.
  EXPECT_FALSE(FindButton("noThanksButton"));
  hub.SkipVideo("getButton");
  EXPECT_EQ(hub.Record().SkinSelectedID(), 0);

  hub.WatchVideo("getButton");
  const int hero = hub.Record().SkinSelectedID();
  EXPECT_NE(hero, 0);
  hub.game.TapWhenReady("loseItBtn");
  ExpectWornInALevel(hub, hero);
}

TEST(NewSkinOffer, PaysCoinsWhenNoHeroIsLeftAndAlwaysReleasesTheWinScreen) {
  HubGame hub;
  // Owning these eight leaves the popup without a hero to offer, so the video pays 500 coins
  // instead.
  for (int hero = 1; hero <= 8; ++hero) hub.Record().UnlockSkin(hero);
  int releases = 0;
  // The win screen waits for this event, so it must come exactly once per popup: one after the
  // refusal, two after the video.
  RegisterListener(&hub.game, EventID::CloseOtherPopupOnWin, [&] { ++releases; });

  CanvasManager::Push(GlobalUIInfo::NewSkinPopup);
  hub.game.TapWhenReady("noThanksButton");
  EXPECT_EQ(releases, 1);

  CanvasManager::Push(GlobalUIInfo::NewSkinPopup);
  hub.game.Step(1);
  hub.WatchVideo("getButton");
  EXPECT_EQ(hub.Record().Coin(), 500);
  EXPECT_EQ(hub.Record().Diamond(), 2);
  EXPECT_EQ(releases, 2);
  EXPECT_FALSE(IsOpen(GlobalUIInfo::NewSkinPopup));
}

}  // namespace
}  // namespace nine
