/*
 * Plays the start of the game from the splash screen to the hub and checks what can hold it up:
 * the timer, a lost connection, the consent prompt and an advert. Conditions are set on the
 * device, the host or the advert manager before the first Step, since time runs only while the
 * driver is stepped. The last test takes the same running scene to try two small components of its
 * own.
 */
#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/scene_keeping.h"
#include "core/flow/splash_scene_manager.h"
#include "engine/device/device.h"
#include "engine/ui/survey.h"
#include "framework/ads/api.h"
#include "framework/ads/app_open_ad_manager.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "services/host_service.h"
#include "services/house_ads.h"

namespace nine {
namespace {

using playtest::FindButton;
using playtest::IsOpen;
using testing::Contains;
using testing::IsEmpty;

// The driver starts the game in its usual first scene, and each test begins at time zero there.
// Cross promotions are counted from the start, so that a test can also show that none came.
struct Splash : testing::Test {
  Splash() {
    SplashSceneManager::OnCrossPromotion().Connect(&game, [this] { ++promotions; });
  }
  ~Splash() override {
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Missing(), IsEmpty());
  }

  static bool IsHubOpen() { return IsOpen(GlobalUIInfo::SelectModePopup); }

  playtest::Driver game;
  int promotions = 0;
};

TEST_F(Splash, OpensTheHubAfterFiveSeconds) {
  GameData::I().SetGameMode(ModeGameType::Battle);
  game.Step(4.9f);
  // At 4.9 seconds the splash is the sole open screen, and at 5.1 the hub is there.
  EXPECT_THAT(playtest::OpenScreens(), testing::ElementsAre(GlobalUIInfo::SplMenu));
  EXPECT_TRUE(SplashSceneManager::FirstOpen());

  game.Step(0.2f);
  EXPECT_TRUE(IsHubOpen());
  EXPECT_EQ(promotions, 1);
  EXPECT_FALSE(SplashSceneManager::FirstOpen());
  // Battle was set beforehand to show that opening the hub resets the mode.
  EXPECT_EQ(GameData::I().GameMode(), ModeGameType::RedGreenLight);
}

TEST_F(Splash, AnAppOpenAdvertTakesThePlaceOfTheCrossPromotion) {
  AppOpenAdManager::Instance().splAdsShowed = true;
  game.Step(4.1f);
  // With an advert already shown the hub is open by 4.1 seconds, sooner than the usual five.
  EXPECT_TRUE(IsHubOpen());
  EXPECT_EQ(promotions, 0);
}

TEST_F(Splash, WaitsForTheInternetAndThenForConsent) {
  PerRun<Device>().offline = true;
  PerRun<DesktopHost>().offersConsentPrompt = true;
  game.Step(6);
  game.Tap("retryButton");
  game.Step(1);
  // Tapping retry while still offline gets the player no further.
  EXPECT_FALSE(IsHubOpen());

  PerRun<Device>().offline = false;
  game.Tap("retryButton");
  game.Step(1);
  // Neither the hub nor the retry button can be there now: the connection is accepted, and consent
  // is still awaited.
  EXPECT_FALSE(IsHubOpen() || FindButton("retryButton"));
  game.Tap("nextBtn");
  EXPECT_TRUE(IsHubOpen());
}

TEST_F(Splash, AnAdvertCardCountsDownAndCoversWhatIsBeneath) {
  PerRun<Device>().offline = true;
  game.Step(6);
  ASSERT_TRUE(FindButton("retryButton"));
  // Coming back online does not close the retry panel by itself, so its button can serve to show
  // what is covered.
  PerRun<Device>().offline = false;

  // Stays empty until the callback runs, which tells no answer from an answer of `false`.
  std::optional<bool> answer;
  API::Instance().ShowFull({&game, [&](bool shown) { answer = shown; }}, InterPlaceID::Win);
  game.Frame();
  // One frame after the request the screen is covered, before the card itself has appeared.
  EXPECT_FALSE(FindButton("retryButton"));
  ASSERT_TRUE(game.StepUntil([] { return PerRun<HouseAds>().Card().has_value(); }, 2));
  game.Step(1.5f);
  EXPECT_THAT(VisibleTexts(), Contains("1"));
  // While the count runs the card has no close button.
  EXPECT_FALSE(FindButton("retryButton") || FindButton("adCloseBtn"));

  game.TapWhenReady("adCloseBtn", 1);
  game.Step(0.1f);
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(FindButton("retryButton"));
}

TEST_F(Splash, ASecondPersistentRootGoesAndALoadingPanelHidesItself) {
  // Held by Ref, which empties when the node is destroyed. The panel is merely deactivated, so a
  // plain reference will do for it.
  const Ref<Node> copy = &World::Current().Scene().AddChild("Copy");
  copy->Add<PersistentRoot>();
  Node& panel = World::Current().Scene().AddChild("Panel");
  panel.Add<LoadingPanel>();
  game.Step(19.9f);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(panel.IsActive());
  game.Step(0.2f);
  EXPECT_FALSE(panel.IsActive());
}

}  // namespace
}  // namespace nine
