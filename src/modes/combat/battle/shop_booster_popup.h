// The shop for the one extra skill that a hero takes into Battle. Each can be bought, or tried for one match.
#pragma once

#include <vector>

#include "core/data/item_game_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

// One booster's card.
class BoosterItemShopController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetItemInfo(const ItemGameInfo& info);
  // Connects its buttons.
  void SetUp();
  void UpdateItem();
  // After a video lent out that booster. It reads as in use, and every booster owned offers to be equipped.
  void UpdateItemWithTry(ItemGameType tried);

  Callback<> actionEquip;
  Callback<> actionBuyDiamond;
  Callback<ItemGameType> actionTry;

 private:
  enum class Panel { Locked, InUse, Owned };

  void OnCreate() override { SetUp(); }

  void Show(Panel panel, bool equip, bool buy, bool tryIt);
  void EquipButtonClick();
  void BuyWithDiamondButtonClick();
  void TryButtonClick();
  void OnTryVideo(bool watched);
  void HandToHero();

  Ref<Label> titleText;
  Ref<Image> skillIconImage;
  Ref<Image> displayPanelImage;
  Ref<Button> equipButton;
  Ref<Button> buyWithDiamondButton;
  Ref<Button> tryButton;
  Ref<Label> valueDiamondText;
  Ref<Node> inUseTag;
  Sprite displayPanelNotSelectedSprite;
  Sprite displayPanelSelectedSprite;
  Sprite displayPanelOwnerSprite;

  ItemGameType type = ItemGameType::None;
};

class ShopBoosterPopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { closeButton->OnClick(this, &ShopBoosterPopup::CloseButtonClick); }
  void OnEnable() override { SetDataForItem(); }

  void CloseButtonClick() { Pop(); }
  void SetDataForItem();
  void ActionEquipItem();
  void ActionBuyDiamondItem();
  void ActionTryItem(ItemGameType tried);

  std::vector<ItemGameType> listSkillInfo;
  std::vector<Ref<BoosterItemShopController>> listItem;
  Ref<Button> closeButton;
};

}  // namespace nine
