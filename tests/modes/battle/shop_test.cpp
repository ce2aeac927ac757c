/*
 * Checks the booster shop that opens before a Battle match: buying, swapping, refusing a purchase
 * and lending a booster for a video. The tests tap the cards by their path in the scene, then
 * compare what the card shows with the skills the hero carries and with the saved diamonds.
 * Loading the mode again at the end tells what is kept from what was only lent.
 */
#include "core/flow/global_ui_info.h"
#include "engine/ui/canvas.h"
#include "modes/battle/battle_test.h"
#include "playtest/adverts.h"
#include "playtest/shortcuts.h"

namespace nine {
namespace {

using namespace playtest;
using enum ItemGameType;
using testing::ElementsAre;

class SkillShop : public Battle {
 protected:
  // Starts the mode directly, since StartAgainstDummies would close the shop.
  void SetUp() override {
    Start(kMode, {.level = 2});
    driver->Step(1);
    ASSERT_TRUE(IsOpen(GlobalUIInfo::ShopBoosterPopup));
  }

  static Node& Part(const std::string& path) { return *World::Current().Root().Find(path); }
  static bool Shows(const std::string& path) { return Part(path).IsActiveInTree(); }

  // A tap goes to a place in the window, not to a node, so the button must be seen to be visible
  // first. The wait afterwards lets the shop respond.
  void Press(const std::string& path) {
    ASSERT_TRUE(Shows(path)) << path;
    driver->TapAt(CanvasToWindow(Part(path).Position()));
    driver->Step(0.4f);
  }

  static std::vector<ItemGameType> Skills() {
    std::vector<ItemGameType> types;
    for (const auto& skill : Manager().GetListSkill()) types.push_back(skill.type);
    return types;
  }
};

TEST_F(SkillShop, SellsAndSwapsBoostersWhichThenLast) {
  // Exactly enough for two boosters, so the third purchase meets an empty purse.
  GameData::I().SetDiamond(10);
  Press("Card1/buyWithDiamondButton");
  Press("Card3/buyWithDiamondButton");
  EXPECT_EQ(GameData::I().Diamond(), 0);
  // The hero's own skill stays first and a single booster follows it. Buying Katana put it in the
  // place of the Shield from Card1.
  EXPECT_THAT(Skills(), ElementsAre(LuffyGatlingGun, Katana));

  Press("Card1/equipButton");
  EXPECT_TRUE(Shows("Card1/inUseTag") && Shows("Card3/equipButton"));
  Press("Card2/buyWithDiamondButton");
  EXPECT_TRUE(IsOpen(GlobalUIInfo::NotEnoughCoinPopup));
  EXPECT_FALSE(GameData::I().CheckSkillModeBattleUnlock(Thor));

  // The booster last equipped, not the one last bought, is there again in the next match.
  LoadMode(*driver, kMode);
  EXPECT_THAT(Skills(), ElementsAre(LuffyGatlingGun, Shield));
}

TEST_F(SkillShop, LendsABoosterForOneMatchAfterAWholeVideo) {
  Press("Card2/tryButton");
  // A video broken off gives nothing, and the offer has to remain for the second press.
  SkipAdvert(*driver);
  EXPECT_THAT(Skills(), ElementsAre(LuffyGatlingGun));

  Press("Card2/tryButton");
  WatchAdvert(*driver);
  EXPECT_THAT(Skills(), ElementsAre(LuffyGatlingGun, Thor));
  EXPECT_EQ(GameData::I().Diamond(), 2);
  EXPECT_TRUE(Shows("Card2/inUseTag") && Shows("Card2/buyWithDiamondButton"));
  EXPECT_FALSE(Shows("Card2/tryButton"));

  // Lent, not owned: the shop offers it again as it reopens, while the hero keeps it for this match.
  driver->Tap("closeButton");
  driver->TapWhenReady("openSkillShopButton");
  driver->Step(0.4f);
  EXPECT_TRUE(Shows("Card2/tryButton") && Shows("Card2/buyWithDiamondButton"));
  EXPECT_FALSE(Shows("Card2/inUseTag"));
  EXPECT_THAT(Skills(), ElementsAre(LuffyGatlingGun, Thor));

  LoadMode(*driver, kMode);
  EXPECT_THAT(Skills(), ElementsAre(LuffyGatlingGun));
}

}  // namespace
}  // namespace nine
