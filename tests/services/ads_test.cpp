/*
 * Plays adverts through the game's API in a simulated run and checks who is answered, what is paid
 * and when the game is held. A test asks for a video or an interstitial, steps time past the
 * cover, and closes the card through HouseAds; the caller's answer is then noted in answers
 * together with the diamonds held. BlindPresenter takes the place of the display, so cards are
 * counted but not drawn. Start can be called twice on one folder, which is how tests check what a
 * restart remembers or changes.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "framework/ads/api.h"
#include "framework/ads/app_open_ad_manager.h"
#include "framework/ads/att_popup.h"
#include "framework/events/event_dispatcher.h"
#include "game_run.h"
#include "services/ad_break.h"
#include "services/host_service.h"
#include "services/house_ads.h"

namespace nine {
namespace {

using namespace testing;

constexpr float kCover = 1.1f;  // Longer than the cover before an advert.

struct BlindPresenter : AdPresenter {
  void ShowBanner(const BannerStyle& style) override { banner = style.position; }
  void HideBanner() override { banner.reset(); }
  void ShowCard(const AdCard&) override { ++cards; }
  void UpdateCard(const AdCard&) override {}
  void HideCard() override {}

  std::optional<BannerPosition> banner;
  int cards = 0;
};

class Ads : public Test {
 protected:
  void Start(GameRun::Setup setup = {}) {
    run.emplace(folder, setup);
    // Added before the services start, so that a card shown at launch is counted too.
    presenter = &run->world.Persistent().AddChild("Presenter").Add<BlindPresenter>();
    run->StartServices();
  }

  // Notes "name yes" or "name no", and the diamonds at that moment.
  Callback<bool> Caller(std::string name) {
    return {
        &*run, [this, name](bool success) {
          // The diamonds are read as the answer arrives, so "yes 1" shows that the payment came
          // before it.
          answers.push_back(fmt::format("{} {} {}", name, success ? "yes" : "no", GameData::I().Diamond()));
        }};
  }
  void AskForVideo(std::string name) { API::Instance().ShowReward(Caller(name), RewardPlaceID::ReviveRGL); }
  void AskForInterstitial(std::string name) { API::Instance().ShowFull(Caller(name), InterPlaceID::WinTug); }

  void CloseAfter(float seconds) {
    run->Step(seconds);
    House().CloseCard();
    run->Step(0.1f);
  }
  static HouseAds& House() { return PerRun<HouseAds>(); }

  // Declared before run and so destroyed after it; the run is given a pointer to this folder's
  // disk.
  TestFolder folder;
  std::optional<GameRun> run;
  Ref<BlindPresenter> presenter;
  std::vector<std::string> answers;
};

TEST_F(Ads, ACompletedVideoPaysOneDiamondFirstAndHoldsTheGameMeanwhile) {
  Start();
  RegisterListener(&*run, EventID::UpdateData, [this] { answers.push_back("refresh"); });
  run->TakeEvents();
  const double asked = Time().Now();
  AskForVideo("a");
  EXPECT_TRUE(run->world.Root().Find("loadingObj")->IsActive());
  run->Step(kCover + 5);
  EXPECT_FALSE(run->world.Root().Find("loadingObj")->IsActive());
  EXPECT_EQ(Time().Now(), asked);
  EXPECT_TRUE(Input().Hidden());
  EXPECT_EQ(Audio().ListenerVolume(), 0);
  EXPECT_THAT(answers, IsEmpty());

  CloseAfter(0);
  EXPECT_THAT(answers, ElementsAre("a yes 1", "refresh"));
  EXPECT_GT(Time().Now(), asked);
  EXPECT_FALSE(Input().Hidden());
  EXPECT_EQ(Audio().ListenerVolume(), 1);
  EXPECT_THAT(run->TakeEvents(),
              IsSupersetOf<Matcher<std::string>>(
                  {"RewardVideoAd AdRequest=ReviveRGL", "RewardVideoAd AdCompleted=ReviveRGL",
                   "Reward_Impression", "rewend", StartsWith("house_revenue"), StartsWith("ad_revenue")}));

  AskForVideo("b");
  CloseAfter(4);
  EXPECT_THAT(answers, ElementsAre(_, _, "b no 1"));
}

TEST_F(Ads, InterstitialsCloseAfterTwoSecondsAndKeepTheirInterval) {
  Start();
  AskForInterstitial("first");
  // The card has only just appeared, so this attempt to close it is refused.
  CloseAfter(kCover);
  EXPECT_THAT(answers, IsEmpty());
  CloseAfter(2);
  run->Step(30);
  AskForInterstitial("early");
  run->Step(30);
  // Sixty seconds after the first card but thirty after the refused request, which must therefore
  // not restart the interval.
  AskForInterstitial("due");
  CloseAfter(kCover + 2);
  EXPECT_THAT(answers, ElementsAre("first yes 0", "early no 0", "due yes 0"));
}

TEST_F(Ads, EveryCallerIsAnsweredOnceWhenRequestsCollide) {
  Start();
  AskForVideo("a");
  AskForVideo("b");  // Under the cover.
  run->Step(kCover);
  AskForVideo("c");  // On screen.
  AskForInterstitial("d");
  AskForInterstitial("e");
  CloseAfter(6);
  run->Step(10);
  // A newer video request takes over from the one before: b displaces a, c displaces b, and each
  // displaced caller hears no. The interstitials are turned away meanwhile, and c receives the
  // outcome of the single card.
  EXPECT_THAT(answers, ElementsAre("a no 0", "b no 0", "d no 0", "e no 0", "c yes 1"));
  EXPECT_EQ(presenter->cards, 1);
  EXPECT_FALSE(IsAdBreak());
}

TEST_F(Ads, FailuresAnswerFalseAndLetTheGameGoOn) {
  Start();
  House().FailDisplays(AdKind::Rewarded);
  House().FailDisplays(AdKind::Interstitial);
  AskForVideo("a");
  AskForInterstitial("b");
  run->Step(kCover);
  EXPECT_THAT(answers, ElementsAre("a no 0", "b no 0"));
  EXPECT_FALSE(IsAdBreak());

  // The next video's failing to load does not cost the player the one being watched.
  House().FailDisplays(AdKind::Rewarded, false);
  // A video is already loaded, so c can still play; the load after it fails and leaves nothing for
  // d.
  House().FailLoads(AdKind::Rewarded);
  AskForVideo("c");
  CloseAfter(kCover + 5);
  AskForVideo("d");
  EXPECT_THAT(answers, ElementsAre(_, _, "c yes 1", "d no 1"));
}

TEST_F(Ads, InterstitialLoadsBackOffToSixtyFourSeconds) {
  // Start is not used here because the listener must be connected before the services make their
  // first load, which fails at second 0.
  run.emplace(folder);
  House().FailLoads(AdKind::Interstitial);
  std::vector<long> failedAt;
  House().events.Connect(&*run, [&](const AdEvent& event) {
    if (event.kind == AdKind::Interstitial) failedAt.push_back(std::lround(Time().Now()));
  });
  run->StartServices();
  run->Step(200);
  // The waits double from 2 to 64 and stay there: 2, 4, 8, 16, 32, 64, 64. The next failure, at
  // 254, falls outside the 200 seconds.
  EXPECT_THAT(failedAt, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
}

TEST_F(Ads, TheBannerComesAndGoesAndOfflineNothingShows) {
  Start();
  API::Instance().ShowBanner(BannerPosition::Center);
  EXPECT_EQ(presenter->banner, BannerPosition::Bottom);
  API::Instance().HideBanner();
  EXPECT_FALSE(presenter->banner);

  Start({.offline = true});
  API::Instance().ShowBanner();
  AskForVideo("a");
  AskForInterstitial("b");
  EXPECT_FALSE(presenter->banner);
  EXPECT_THAT(answers, ElementsAre("a no 0", "b no 0"));
}

TEST_F(Ads, AnAppOpenCardNeedsFillSpacingAndFreshness) {
  Start();
  EXPECT_FALSE(AppOpenAdManager::Instance().splAdsShowed);

  folder.Write("services.json", R"({"appOpenFill": true})");
  Start();
  EXPECT_TRUE(AppOpenAdManager::Instance().splAdsShowed);
  CloseAfter(2.1f);
  const auto cardsOnReturnAfter = [&](float seconds) {
    run->Step(seconds);
    run->world.SetFocus(true);
    CloseAfter(2.1f);
    return presenter->cards;
  };
  // The one card is that of the launch; about ten seconds later is too soon for another, but about
  // twenty is not.
  EXPECT_EQ(cardsOnReturnAfter(10), 1);
  EXPECT_EQ(cardsOnReturnAfter(10), 2);
  // The loaded card is now five hours old by the calendar. The first return shows none; one more
  // second is enough for a fresh one to be ready.
  Time().SetCalendar([later = Time().Date().PlusSeconds(5 * 3600)] { return later; });
  EXPECT_EQ(cardsOnReturnAfter(30), 2);
  EXPECT_EQ(cardsOnReturnAfter(1), 3);
}

TEST_F(Ads, FirstOpenIsReportedOncePerRecord) {
  Start();
  EXPECT_THAT(run->TakeEvents(), Contains("opened").Times(1));
  Start();
  EXPECT_THAT(run->TakeEvents(), Not(Contains("opened")));
}

TEST_F(Ads, AReviewIsAskedForAtEveryFifthWinUntilOneIsLaunched) {
  Start();
  DesktopHost& host = PerRun<DesktopHost>();
  for (int win = 1; win <= 15; ++win) {
    host.failReviews = win == 5;
    API::Instance().RequestReview();
    run->Step(0.1f);
    // The fifth win asks and fails, the tenth succeeds, and the count must still be 1 at the
    // fifteenth.
    EXPECT_EQ(host.reviewsLaunched, win >= 10) << win;
  }
}

TEST_F(Ads, TheConsentGateHoldsOnlyWhereOfferedAndOnlyOnce) {
  Start();
  int passed = 0;
  const Callback<> goOn(&*run, [&] { ++passed; });
  // False leaves the caller to go on by itself, without goOn being run; true means that the gate
  // keeps goOn until the button is clicked. So passed ends at 1.
  EXPECT_FALSE(ATTPopup::Instance().CheckATTReadly(goOn));
  PerRun<DesktopHost>().offersConsentPrompt = true;
  EXPECT_TRUE(ATTPopup::Instance().CheckATTReadly(goOn));
  run->world.Root().Find("nextBtn")->Get<Button>()->clicked.Emit();
  EXPECT_FALSE(ATTPopup::Instance().CheckATTReadly(goOn));
  EXPECT_EQ(passed, 1);
}

}  // namespace
}  // namespace nine
