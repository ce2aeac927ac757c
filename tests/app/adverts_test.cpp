/*
 * Checks that watching a rewarded advert earns the reward and that skipping it does not. A minimal
 * presenter gives the playtest helpers a real button to press, and the answers arrive through the
 * callback of ShowReward.
 */
#include "playtest/adverts.h"

#include <gmock/gmock.h>

#include "engine/data/assets.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "framework/ads/api.h"
#include "playtest/driver.h"
#include "services/ad_presenter.h"

namespace nine::playtest {
namespace {

// A card that is nothing but its close button.
struct ButtonCard : AdPresenter {
  void Describe(Fields& fields) override { fields.Required("close", close); }
  void OnStart() override {
    close->OnClick(this, [this] { CloseCard(); });
  }
  void ShowBanner(const BannerStyle&) override {}
  void HideBanner() override {}
  // The button starts inactive in the scene, so it can be pressed only while a card is up.
  void ShowCard(const AdCard&) override { close->node->SetActive(true); }
  void UpdateCard(const AdCard&) override {}
  void HideCard() override { close->node->SetActive(false); }

  Ref<Button> close;
};

void SupplyCard(World&) {
  // Registered before the scene is loaded, since the scene's JSON asks for ButtonCard by name.
  PerRun<Registry>().Add<ButtonCard>();
  Assets().Supply("scenes/Card.json", R"({ "components": { "Canvas": {}, "ButtonCard": {} },
    "children": [{ "name": "close", "active": false, "components": { "Button": { "size": [100, 100] } } }] })");
}

TEST(PlaytestAdverts, WatchingEarnsAndSkippingDoesNot) {
  Driver driver({.scene = "Card", .prepare = SupplyCard});
  std::vector<bool> answers;
  for (const auto getPast : {WatchAdvert, SkipAdvert}) {
    driver.Step(2);
    // With no card up, this call must return without harm; a stray answer would make the list
    // longer than the two expected below.
    getPast(driver);  // There is none yet.
    API::Instance().ShowReward({&driver, [&](bool earned) { answers.push_back(earned); }},
                               RewardPlaceID::ReviveRGL);
    getPast(driver);
  }
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace nine::playtest
