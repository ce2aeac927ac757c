// The shop of the decor room. It closes after one purchase, so that the player sees it arrive.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"
#include "home/decor/load_decor_item.h"

namespace nine {

class DecorShopPopup final : public BaseUIMenu {
 public:
  using BaseUIMenu::IsClosing;

  void Describe(Fields& fields) override;

  // Tells the room what was bought, or kNoDecorItem.
  void CloseClick(int spawnItem);

 private:
  void OnCreate() override;
  void OnEnable() override { che->SetActive(false); }

  Ref<Button> closeBtn;
  Ref<Node> che;  // Stops taps while it closes.
};

// One decoration on sale.
class ItemDecorUI final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { buyBtn->OnClick(this, &ItemDecorUI::BuyDecor); }
  void OnEnable() override { InitDecor(); }

  void InitDecor();
  void CheckCheckBox();
  void CheckButton();
  void BuyDecor();

  DecorItem decorItem = DecorItem::Enemy;
  Ref<Image> decorIcon;
  Ref<Label> decorName;
  Ref<Label> decorPrice;
  Ref<Button> buyBtn;
  Ref<Node> checkBoxs;
  std::vector<Ref<Node>> decorCheckBox;  // A mark for each level.
  Ref<LoadDecorItem> loadDecorItem;
  Ref<DecorShopPopup> decorShop;
};

}  // namespace nine
