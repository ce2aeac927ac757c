/*
 * Checks the lucky wheel on the hub: how a roll picks a sector, what each kind of prize pays, when
 * the free spin returns, and that a prize is paid once however the spin is interrupted. WheelGame
 * fixes the outcome through the remote config, so a test knows the prize before it spins. Tests
 * about waiting or quitting start several games on one data folder, moving the start date or
 * copying the files in between. Each game must have ended before the next one opens the folder.
 */
#include <filesystem>

#include "core/characters/heroes.h"
#include "engine/device/device.h"
#include "framework/ads/world_time_api.h"
#include "framework/ui/canvas_manager.h"
#include "home/spin/spin_manager.h"
#include "hub_game.h"

namespace nine {
namespace {

using playtest::FindButton;

// Long enough for the wheel to come to rest, so that the sector under the pointer can be read
// afterwards.
constexpr float kSpinSeconds = 11.2f;

struct WheelGame : HubGame {
  using HubGame::HubGame;

  // Opens a wheel that always stops on that sector.
  void Open(int sector = 0) {
    Rig(sector);
    Tap("spinButton");
  }

  // With one entry of 100 among zeros, all rolls from 0 to 99 fall to that sector. It may be
  // called again while the wheel is open, as long as it comes before the spin.
  static void Rig(int sector) {
    Remote().spinConfig.listPercentageSpin.assign(8, 0);
    Remote().spinConfig.listPercentageSpin[size_t(sector)] = 100;
  }

  void SpinFree() {
    game.Tap("btnSpin");
    game.Step(kSpinSeconds);
  }

  void SpinForAVideo() {
    WatchVideo("btnSpinAds");
    game.Step(kSpinSeconds);
  }

  // The sector at the pointer is the upright one, so this takes the smallest tilt to either side.
  // The result is the sector's position in the tree, which matches its index in the config lists.
  static int SectorUnderPointer() {
    const auto sectors = CanvasManager::GetCurrentMenu()->node->GetAllBelow<ItemSpin>();
    const auto tilt = [](const Ref<ItemSpin>& sector) { return std::abs(sector->node->WorldRotation()); };
    return int(std::ranges::min_element(sectors, {}, tilt) - sectors.begin());
  }
};

TEST(LuckyWheel, PercentagesShareOutTheRolls) {
  // The percentages are added up from the left. With 0, 50, 50, rolls 0 to 49 give sector 1 and 50
  // to 99 give sector 2. With 0, 30, 30 the sum ends at 60, so a roll of 60 belongs to nobody and
  // falls back to sector 0, as it does with an empty list.
  const struct {
    std::vector<float> percentages;
    int roll;
    int sector;
  } cases[] = {{{0, 50, 50}, 0, 1},
               {{0, 50, 50}, 49, 1},
               {{0, 50, 50}, 50, 2},
               {{0, 50, 50}, 99, 2},
               {{0, 30, 30}, 59, 2},
               {{0, 30, 30}, 60, 0},
               {{}, 5, 0}};
  for (const auto& [percentages, roll, sector] : cases)
    EXPECT_EQ(SectorForRoll(percentages, roll), sector) << roll;
}

TEST(LuckyWheel, StopsOnTheSectorThatItPays) {
  WheelGame run;
  // No waiting time, so the free spin is there again on every pass of the loop.
  run.Remote().spinConfig.timeResetSpin = 0;
  run.Remote().spinConfig.listTypeSpin.assign(8, 0);
  // Eight different amounts, all paid in coins, so the rise in coins tells which sector was paid.
  run.Remote().spinConfig.listValueSpin = {1, 2, 3, 4, 5, 6, 7, 8};
  run.Open();
  for (int sector = 0; sector < 8; ++sector) {
    const int before = run.Record().Coin();
    run.Rig(sector);
    run.SpinFree();
    EXPECT_EQ(run.SectorUnderPointer(), sector);
    // The decline button comes later than the prize, hence the waiting tap on the next line.
    EXPECT_FALSE(FindButton("nothankButton"));
    run.game.TapWhenReady("nothankButton");
    EXPECT_EQ(run.Record().Coin() - before, sector + 1);
  }
}

TEST(LuckyWheel, GivesAHeroAndThenCoinsInItsPlace) {
  // A prize of type 2 in this sector gives skin 3, and one of type 3 gives skin 16.
  for (const auto [type, skin] : {std::pair{2, 3}, {3, 16}}) {
    WheelGame run;
    run.Remote().spinConfig.listTypeSpin[3] = type;
    run.Open(3);
    run.SpinFree();
    EXPECT_FALSE(FindButton("getX2Button"));
    run.Tap("getButton");
    EXPECT_TRUE(run.Record().CheckSkinUnlock(skin));
    EXPECT_EQ(run.Record().SkinSelectedID(), HeroIndex(skin));
    EXPECT_FALSE(run.Shows("Skin"));

    const int before = run.Record().Coin();
    // The sector is unchanged but its hero is now owned, so coins take its place. Skipping the
    // doubling video pays nothing yet and leaves the offer open for the next try.
    run.SpinForAVideo();
    run.SkipVideo("getX2Button");
    EXPECT_EQ(run.Record().Coin(), before);
    run.WatchVideo("getX2Button");
    EXPECT_EQ(run.Record().Coin() - before, 2 * run.Remote().spinConfig.coinOnUnlockedSkin);
    EXPECT_EQ(run.Record().NumberSpin(), 1);

    run.Tap("closeButton");
    ExpectWornInALevel(run, HeroIndex(skin));
  }
}

TEST(LuckyWheel, TheFreeSpinReturnsAfterItsHoursAndNotBefore) {
  const platform::TemporaryFolder folder;
  playtest::Setup setup{.dataFolder = folder.Path()};
  {
    WheelGame run(setup);
    // A stamp in a different form from the one the game writes, which is checked below. It must
    // not hold back the free spin that follows.
    run.Record().SetTimeSpin("6/2/2025 11:59 AM");
    run.Open();
    run.SpinFree();
    run.game.TapWhenReady("nothankButton");
    // Four hours after the spin less 30 seconds: the next game starts just before the free spin is
    // due.
    setup.date = WorldTimeAPI::Instance().GetCurrentDateTime().PlusSeconds(4 * 3600 - 30);
    EXPECT_THAT(run.Record().TimeSpin(), testing::StartsWith("02-06-2025 12:00:"));
    EXPECT_TRUE(run.Shows("04:00:00"));
    run.SkipVideo("btnSpinAds");
    EXPECT_FALSE(FindButton("btnSpin"));
  }
  WheelGame run(setup);
  run.Open();
  // Uses up about half of the remaining 30 seconds. The advert and the paid spin's 11.2 seconds
  // take the rest.
  run.game.Step(15);
  EXPECT_FALSE(FindButton("btnSpin"));

  // It comes due while a paid spin turns.
  run.SpinForAVideo();
  run.game.TapWhenReady("nothankButton");
  EXPECT_TRUE(FindButton("btnSpin"));
  EXPECT_TRUE(run.Shows("Ready"));
}

// The badge on the hub's button that opens the wheel.
bool HasBadge() {
  const Ref<BaseUIMenu> hub = CanvasManager::IsSpecificUIShown(GlobalUIInfo::SelectModePopup);
  // If the hub is not open the pointer is null and the answer is false, without looking for the
  // button.
  return hub && hub->node->FindBelow("spinButton")->Find("Badge")->IsActiveInTree();
}

TEST(LuckyWheel, ItsButtonOnTheHubWearsABadgeWhileTheSpinIsFree) {
  const platform::TemporaryFolder folder;
  playtest::Setup setup{.dataFolder = folder.Path()};
  {
    WheelGame run(setup);
    EXPECT_TRUE(HasBadge());
    run.Open();
    run.SpinFree();
    run.game.TapWhenReady("nothankButton");
    run.Tap("closeButton");
    EXPECT_FALSE(HasBadge());
    setup.date = WorldTimeAPI::Instance().GetCurrentDateTime().PlusSeconds(4 * 3600 - 30);
  }
  WheelGame run(setup);
  EXPECT_FALSE(HasBadge());
  // The game began 30 seconds too early, so 31 more make the spin due, and the badge must appear
  // without the hub being opened again.
  run.game.Step(31);  // The hub stays open meanwhile.
  EXPECT_TRUE(HasBadge());
  run.Open();
  EXPECT_TRUE(FindButton("btnSpin"));
}

TEST(LuckyWheel, WithoutWebTimeTheDeviceClockKeepsTheWait) {
  const platform::TemporaryFolder folder;
  // Names a local address from which no time can be had, so the game has to fall back on the
  // device's clock.
  platform::FileSystem().Replace(folder.Path() + "/services.json",
                                 R"({"webTimeAddress": "http://127.0.0.1:1/"})");
  playtest::Setup setup{.dataFolder = folder.Path()};
  // Each step counts from the one before, so the games start at hours 0, 3, 5, 6, -94 and -89,
  // with spins at 0 and 5. Turning the clock back gives no free spin at -94. At -89 there is one,
  // although that is still before the last spin: the wait runs anew from the earlier time and does
  // not last the hundred hours.
  const std::pair<int, bool> kHoursLaterAndIsFree[] = {{0, true},  {3, false},    {2, true},
                                                       {1, false}, {-100, false}, {5, true}};
  for (const auto [hours, isFree] : kHoursLaterAndIsFree) {
    setup.date = setup.date.PlusSeconds(hours * 3600);
    WheelGame run(setup);
    run.Open();
    ASSERT_FALSE(WorldTimeAPI::Instance().IsTimeLoaded());
    ASSERT_EQ(bool(FindButton("btnSpin")), isFree) << hours;
    if (isFree) run.SpinFree();
  }
}

TEST(LuckyWheel, APrizeSurvivesLostFocusAndIsPaidOnce) {
  WheelGame run;
  const int before = run.Record().Coin();
  run.Open();
  run.game.Tap("btnSpin");
  // Six steps of 2.5 seconds make 15, which covers the whole spin and the showing of the prize.
  // The close button must stay away throughout.
  for (int glance = 0; glance < 6; ++glance) {
    run.game.Step(2.5f);
    run.game.Focus(false);
    run.game.Focus(true);
    EXPECT_FALSE(FindButton("closeButton"));
  }
  // Held so that the same button can be clicked again right after its tap; the second click must
  // not pay another 100.
  const Ref<Button> decline = World::Current().Scene().FindBelow("nothankButton")->Get<Button>();
  run.game.Tap("nothankButton");
  decline->clicked.Emit();
  run.Tap("closeButton");
  EXPECT_EQ(run.Record().Coin() - before, 100);
}

TEST(LuckyWheel, QuittingInMidSpinPaysThePrizeAndUsesTheSpin) {
  const platform::TemporaryFolder folder;
  int before = 0;
  {
    WheelGame run({.dataFolder = folder.Path()});
    before = run.Record().Coin();
    run.Open();
    // This tap waits only 0.6 seconds, so the end of the scope closes the game while the wheel
    // still turns.
    run.Tap("btnSpin");
  }
  WheelGame run({.dataFolder = folder.Path()});
  run.Open();
  EXPECT_EQ(run.Record().Coin() - before, 100);
  EXPECT_FALSE(FindButton("btnSpin"));
}

TEST(LuckyWheel, APrizeThatACrashLeftUnpaidIsWaitingOnce) {
  const platform::TemporaryFolder folder, atTheCrash;
  {
    WheelGame run({.dataFolder = folder.Path()});
    run.Open(4);
    run.Tap("btnSpin");
    // Copies the files in mid-spin, as a crash would leave them. Ending the first game normally
    // would pay the prize, so its own folder cannot serve for this.
    std::filesystem::copy(folder.Path(), atTheCrash.Path(), std::filesystem::copy_options::recursive);
  }
  WheelGame run({.dataFolder = atTheCrash.Path()});
  // This rigs sector 0, worth 100, so the 500 coins below can only be the prize saved from sector
  // 4.
  run.Open();
  run.game.TapWhenReady("nothankButton");
  run.Tap("closeButton");
  // Opened again to show that the prize is not offered twice and that the spin counts as used.
  run.Open();
  EXPECT_EQ(run.Record().Coin(), 500);
  EXPECT_TRUE(FindButton("btnSpinAds"));
}

}  // namespace
}  // namespace nine
