/*
 * Sells decorations and reports the purchase back to the decor room. An item charges the player,
 * saves the decoration through the callback it gives the purse, and closes the shop with its id.
 * Closing stores that id as the current item and posts the event on which the room redraws; the
 * close button takes the same path with no item.
 */
#include "home/decor/decor_shop_popup.h"

#include "core/data/game_data.h"
#include "core/flow/purse.h"
#include "framework/events/event_dispatcher.h"

namespace nine {

void DecorShopPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("closeBtn", closeBtn);
  fields.Required("che", che);
}

void DecorShopPopup::OnCreate() {
  closeBtn->OnClick(this, [this] { CloseClick(kNoDecorItem); });
}

void DecorShopPopup::CloseClick(int spawnItem) {
  // Without this, a second call while the shop closes could overwrite the item just bought with
  // kNoDecorItem.
  if (IsClosing()) return;
  che->SetActive(true);
  CloseAnimated();
  // Set before the event is posted, because DecorPopup's listener reads the current item to know
  // what to burst.
  GameData::I().SetCurrentDecorItem(spawnItem);
  PostEvent(this, EventID::CheckDecorItem);
}

void ItemDecorUI::Describe(Fields& fields) {
  fields.Optional("decorItem", decorItem);
  fields.Required("decorIcon", decorIcon);
  fields.Required("decorName", decorName);
  fields.Required("decorPrice", decorPrice);
  fields.Required("buyBtn", buyBtn);
  fields.Required("checkBoxs", checkBoxs);
  fields.Required("decorCheckBox", decorCheckBox);
  loadDecorItem = node->GetAbove<LoadDecorItem>();
  decorShop = node->GetAbove<DecorShopPopup>();
}

void ItemDecorUI::InitDecor() {
  // Without a LoadDecorItem above it, the item keeps its present icon and still shows name and
  // price.
  if (loadDecorItem) decorIcon->SetSprite(loadDecorItem->LoadIcon(decorItem));
  decorName->SetText(LoadDecorItem::LoadName(decorItem));
  decorPrice->SetText(std::to_string(LoadDecorItem::LoadPrice(decorItem)));
  CheckCheckBox();
  CheckButton();
}

void ItemDecorUI::CheckCheckBox() {
  checkBoxs->SetActive(GameData::I().GetDecorItemUnlockMax(LoadDecorItem::GetId(decorItem)) != 1);
  for (size_t level = 0; level < decorCheckBox.size(); ++level) {
    // A count of 2 shows the marks of levels 0 and 1 and hides the rest.
    decorCheckBox[level]->SetActive(int(level) < LoadDecorItem::LoadCheckBoxCount(decorItem));
  }
}

void ItemDecorUI::CheckButton() { buyBtn->node->SetActive(!LoadDecorItem::CheckFullOption(decorItem)); }

void ItemDecorUI::BuyDecor() {
  // A tap while the shop is closing buys nothing.
  if (decorShop->IsClosing()) return;
  // Handed to the purse instead of being run here, so the decoration is saved as part of the
  // charge.
  const auto build = [this] { LoadDecorItem::SaveDecor(decorItem); };
  const int price = LoadDecorItem::LoadPrice(decorItem);
  // When the charge does not go through, the shop stays open and no event is posted.
  if (!ChargeOrOfferTopUp(Currency::Coin, price, LoadDecorItem::LoadName(decorItem), build)) return;

  PostEvent(this, EventID::UpdateData);
  decorShop->CloseClick(LoadDecorItem::GetId(decorItem));
  // Drawn again because the price, marks and buy button are worked out from what the player now
  // owns.
  InitDecor();
}

}  // namespace nine
