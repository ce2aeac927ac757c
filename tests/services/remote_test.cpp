/*
 * Checks how configuration and the time of day reach the game, from shipped defaults, a file in
 * the data folder or a web server, and what stands when a source fails. Files are written before
 * the services start, so that they are in place when read. The web tests point both services at
 * one address, and StepUntil lets real time pass for the answer. Failure is judged by what did not
 * change: IsReady and IsTimeLoaded stay false and the default amounts remain.
 */
#include <chrono>
#include <numeric>
#include <thread>

#include "core/data/game_config.h"
#include "framework/ads/api.h"
#include "framework/ads/world_time_api.h"
#include "framework/remote_config/remote_config_holder.h"
#include "game_run.h"
#include "support/loopback_server.h"

namespace nine {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using WallClock = std::chrono::steady_clock;

RemoteConfigHolder& Config() { return RemoteConfigHolder::Instance(); }

void PointBothServicesAt(TestFolder& folder, const std::string& address) {
  // Both services get one address, so a good answer has to carry the fields of both. The doubled
  // braces are fmt's way to write one.
  folder.Write("services.json",
               fmt::format(R"({{"remoteConfigAddress": "{0}", "webTimeAddress": "{0}"}})", address));
}

// The server answers in real time, however fast frames are stepped.
bool StepUntil(GameRun& run, const std::function<bool()>& done) {
  for (const auto end = WallClock::now() + 8s; !done() && WallClock::now() < end;) {
    std::this_thread::sleep_for(1ms);
    // A frame of zero length lets answers be handled without moving the game's clock.
    run.world.Step(0);
  }
  return done();
}

TEST(RemoteConfig, TheShippedEconomyOpensEveryModeAndOffersOnlyPlayableHeroes) {
  TestFolder folder;
  GameRun run(folder);
  run.StartServices();
  ASSERT_TRUE(Config().IsReady());
  EXPECT_THAT(run.log, Not(HasSubstr("wrong type")));

  std::vector<int> prices;
  for (const ModeGameType mode : kAllModes) {
    if (!GameData::I().Unlocked(mode))
      prices.push_back(Config().selectModeConfig.diamondUnlock[size_t(mode)]);
  }
  // Sums what the modes locked at the start cost, less the diamonds of the first daily gift.
  const int winsForAll =
      std::reduce(prices.begin(), prices.end()) - Config().dailyRewardConfig.Day(0).diamond;
  EXPECT_THAT(std::ranges::min(prices), AnyOf(1, 2));
  EXPECT_LE(winsForAll, 20);

  std::vector<int> onSale;
  for (const auto& page : Config().skinshopConfig.listSkinRandompage)
    onSale.insert(onSale.end(), page.begin(), page.end());
  // Each hero from 0 to 10 must be on sale exactly once over all pages; a repeat fails as a gap
  // does.
  EXPECT_THAT(onSale, UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  for (const auto& gift : Config().dailyRewardConfig.days) EXPECT_THAT(onSale, Contains(gift.skin));
  const DiamondSkin& heroes = Config().diamondSkin;
  for (const auto& list : {heroes.diamondSkinPrices, heroes.coinSkinPrices, heroes.adsSkinPrices}) {
    EXPECT_THAT(list, SizeIs(GameConfig::kHeroCount));
  }

  const SpinConfig& wheel = Config().spinConfig;
  EXPECT_THAT(wheel.listTypeSpin, AllOf(SizeIs(8), Each(Le(2))));
  EXPECT_THAT(wheel.listValueSpin, SizeIs(8));
  EXPECT_EQ(std::reduce(wheel.listPercentageSpin.begin(), wheel.listPercentageSpin.end()), 100);
}

TEST(RemoteConfig, RecordsAreReplacedWholeAndAMalformedOneIsPassedOver) {
  TestFolder folder;
  // A record may be an object or a string that holds JSON, line breaks included.
  folder.Write("remote_config.json", R"({
    "GameConfig": "{\r\n\"CoinGetInReward\": 77\r\n}",
    "SpinConfig": "{ not JSON",
    "DiamondSkin": { "CoinSkinPrices": [5], "AdsSkinPrices": "three" },
    "api_infor": { "IsUseBanner": false } })");
  GameRun run(folder);
  // Connected before the services start, since that is when the defaults are gathered.
  RemoteConfigHolder::OnSetDefault().Connect(&run, [](auto& defaults) { defaults["extra"] = "ours"; });
  run.StartServices();

  EXPECT_EQ(Config().gameConfig.coinGetInReward, 77);
  // The record leaves this field out, so it reads as zero and not as the shipped amount: the
  // record is not merged with its default.
  EXPECT_EQ(Config().gameConfig.maxCoinPig, 0);
  EXPECT_EQ(Config().gameConfig.PiggyFill(0), 0);
  EXPECT_THAT(Config().spinConfig.listValueSpin, SizeIs(8));
  EXPECT_THAT(Config().diamondSkin.coinSkinPrices, ElementsAre(5));
  EXPECT_THAT(Config().diamondSkin.adsSkinPrices, IsEmpty());
  EXPECT_GT(Config().dailyRewardConfig.Day(6).coin, 0);
  // Days run from 0 to 6; one past the end gives a gift without coins.
  EXPECT_EQ(Config().dailyRewardConfig.Day(7).coin, 0);
  EXPECT_EQ(RemoteConfigHolder::ReadKey("extra"), "ours");
  EXPECT_FALSE(API::Instance().Infor().isUseBanner);
  EXPECT_EQ(API::Instance().Infor().interstitialInterval, 60);
}

TEST(RemoteConfig, AmountsBelowZeroAreReadAsZeroAndTheRestAsTheyStand) {
  TestFolder folder;
  folder.Write("remote_config.json", R"({
    "GameConfig": { "CoinGetInReward": -300, "BoosterItemPrice": -5, "MaxCoinPig": 2147483647 },
    "SpinConfig": { "ListValueSpin": [100, -1], "ListPercentageSpin": [-3.5, 2], "ListTypeSpin": [0, 1] },
    "DailyRewardConfig": { "DailyCoinDay1": -200, "DailyDiamonDay1": 3 },
    "SelectModeConfig": { "DiamondUnlockTugOfWar": -2147483648 },
    "SpinItemIngameConfig": { "DiamondSpin": -1, "LevelShow": -4 },
    "DiamondSkin": { "CoinSkinPrices": [0, -1500] } })");
  GameRun run(folder);
  run.StartServices();

  EXPECT_EQ(Config().gameConfig.coinGetInReward, 0);
  EXPECT_EQ(Config().gameConfig.boosterItemPrice, 0);
  EXPECT_EQ(Config().gameConfig.maxCoinPig, 2147483647);
  EXPECT_THAT(Config().spinConfig.listValueSpin, ElementsAre(100, 0));
  EXPECT_THAT(Config().spinConfig.listPercentageSpin, ElementsAre(0, 2));
  EXPECT_EQ(Config().dailyRewardConfig.Day(0).coin, 0);
  EXPECT_EQ(Config().dailyRewardConfig.Day(0).diamond, 3);
  EXPECT_EQ(Config().selectModeConfig.diamondUnlock[size_t(ModeGameType::TugOfWar)], 0);
  EXPECT_EQ(Config().spinItemIngameConfig.diamondSpin, 0);
  // A level is no amount, so its negative value is kept.
  EXPECT_EQ(Config().spinItemIngameConfig.levelShow, -4);
  EXPECT_THAT(Config().diamondSkin.coinSkinPrices, ElementsAre(0, 0));
}

TEST(RemoteConfig, OfflineTheDefaultsAndTheDevicesClockStand) {
  TestFolder folder;
  // If this file were read offline, its empty record would set maxCoinPig to 0; the check below
  // shows that it is not.
  folder.Write("remote_config.json", R"({"GameConfig": {}})");
  GameRun run(folder, {.offline = true});
  run.StartServices();
  run.Step(3);
  EXPECT_FALSE(Config().IsReady());
  EXPECT_GT(Config().gameConfig.maxCoinPig, 0);
  EXPECT_FALSE(WorldTimeAPI::Instance().IsTimeLoaded());
  EXPECT_EQ(WorldTimeAPI::Instance().GetCurrentDateTime(), Time().Date());
}

TEST(RemoteHttp, GoodAnswersReplaceTheRecordsAndSetTheTime) {
  LoopbackServer server;
  TestFolder folder;
  PointBothServicesAt(folder, server.Serve(R"({"datetime": "2031-03-04T23:59:58.734+07:00",
                                               "SpinItemIngameConfig": {"LevelShow": 9}})"));
  GameRun run(folder);
  run.StartServices();
  ASSERT_TRUE(StepUntil(run, [] { return Config().IsReady() && WorldTimeAPI::Instance().IsTimeLoaded(); }));
  EXPECT_EQ(Config().spinItemIngameConfig.levelShow, 9);
  run.Step(3.5f);
  // The fraction and the offset are dropped: 23:59:58 plus 3.5 seconds is 00:00:01.5 on the next
  // day. With the .734 kept it would print 00:00:02.
  EXPECT_EQ(WorldTimeAPI::Instance().GetCurrentDateTime().ToString(), "2031-03-05T00:00:01");
}

TEST(RemoteHttp, BadAnswersChangeNothingAndTheAddressStaysOutOfTheLog) {
  LoopbackServer server;
  const std::string good = R"({"datetime": "2031-03-04T10:00:00", "GameConfig": {}})";
  // In turn: not JSON, nested 10,000 deep, a good body with status 500, a good body padded by 2
  // MB, a body without end, a refused connection and a scheme other than the web's.
  const std::string addresses[] = {
      server.Serve("<html>"),  server.Serve(std::string(10'000, '[')),
      server.Serve(good, 500), server.Serve(good + std::string(2 << 20, ' ')),
      server.Endless(),        LoopbackServer::Refusing(),
      "file:///etc/passwd",
  };
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    TestFolder folder;
    PointBothServicesAt(folder, address);
    GameRun run(folder);
    run.StartServices();
    // Without this wait the checks below would pass simply because no answer had come yet.
    ASSERT_TRUE(StepUntil(
        run, [&] { return Value(run.log, AllOf(HasSubstr("Fetch failed"), HasSubstr("Error: "))); }));
    EXPECT_FALSE(Config().IsReady());
    EXPECT_GT(Config().gameConfig.maxCoinPig, 0);
    EXPECT_FALSE(WorldTimeAPI::Instance().IsTimeLoaded());
    EXPECT_THAT(run.log, Not(AnyOf(HasSubstr("127.0.0.1"), HasSubstr("passwd"))));
  }
}

TEST(RemoteHttp, AServerThatNeverAnswersHoldsUpNeitherFramesNorQuitting) {
  LoopbackServer server;
  TestFolder folder;
  PointBothServicesAt(folder, server.Hanging());
  const auto start = WallClock::now();
  {
    GameRun run(folder);
    run.StartServices();
    // Lets the requests get under way, so that the run is destroyed with them still waiting.
    std::this_thread::sleep_for(50ms);
    run.Step(1);
    EXPECT_FALSE(Config().IsReady());
  }
  EXPECT_LT(WallClock::now() - start, 3s);  // A request gives up only after 10.
}

TEST(ServiceSettings, ABrokenOverrideIsIgnoredWithoutBeingQuoted) {
  TestFolder folder;
  // The text ends inside a string and so does not parse; none of it may take effect, and the log
  // may report it but not repeat it.
  folder.Write("services.json", R"({"rewardVideoID": "", "adsKey": "s3cret)");
  GameRun run(folder);
  run.StartServices();
  EXPECT_TRUE(API::Instance().IsRewardLoaded());
  EXPECT_THAT(run.log, AllOf(HasSubstr("is ignored"), Not(HasSubstr("s3cret"))));
}

}  // namespace
}  // namespace nine
