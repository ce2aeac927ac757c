/*
 * Shows which decorations the player owns and offers a buy button for each missing one. Buying
 * happens in the shop popup, which records the item and posts CheckDecorItem; this popup then
 * redraws and plays a burst on that item. The burst effects are collected as they appear and
 * handed back to the pool on closing.
 */
#include "home/decor/decor_popup.h"

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "framework/ui/canvas_manager.h"

namespace nine {

void DecorPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("listDecorItem", listDecorItem);
  fields.Required("listBuyBtn", listBuyBtn);
  fields.Required("closeButton", closeButton);
  fields.Required("che", che);
  fields.Required("hint", hint);
}

void DecorPopup::OnCreate() {
  GameData::I().SetCurrentDecorItem(kNoDecorItem);
  // The item is read when the event arrives, so whoever posts it must set the current item first,
  // as DecorShopPopup does.
  RegisterListener(this, EventID::CheckDecorItem,
                   [this] { CheckDecorItem(GameData::I().CurrentDecorItem()); });
  for (const Ref<Button>& button : listBuyBtn) button->OnClick(this, &DecorPopup::OpenDecorShop);
  closeButton->OnClick(this, &DecorPopup::CloseClick);
}

void DecorPopup::OnEnable() {
  che->SetActive(false);
  // Redraws from the record as it stands, with no purchase to celebrate.
  CheckDecorItem(kNoDecorItem);
}

void DecorPopup::CheckDecorItem(int itemToBurst) {
  bool isComplete = true;
  for (int item = 0; item < kDecorItemCount; ++item) {
    const bool isBought = GameData::I().GetDecorItemUnlock(item) == 1;
    listBuyBtn[size_t(item)]->node->SetActive(!isBought);
    listDecorItem[size_t(item)]->SetActive(isBought);
    if (isBought && item == itemToBurst) Burst(*listDecorItem[size_t(item)]);
    // One missing item is enough to keep the hint asking for more.
    isComplete = isComplete && isBought;
  }
  hint->SetText(isComplete ? "Your playground is complete!" : "Tap a + to build your playground");
}

void DecorPopup::Burst(Node& decoration) {
  const Ref<Node> heart = decoration.Find("Burst");
  // Kept in the list because CloseClick has to give the effect back to the pool.
  listBoomEff.push_back(ContentMgr::GetItemUnder("DecorEff", heart->Position(), heart));
  decoration.Punch(0.15f, 0.9f);
  Shot("Boom");
}

void DecorPopup::OpenDecorShop() {
  // Keeps a second tap from pushing another shop on top of the first.
  if (!CanvasManager::IsSpecificUIShown(GlobalUIInfo::DecorShopPopup))
    CanvasManager::Push(GlobalUIInfo::DecorShopPopup);
}

void DecorPopup::CloseClick() {
  che->SetActive(true);
  CloseAnimated();
  // The list is emptied as it is taken, so a second click finds nothing and no effect is returned
  // twice.
  for (const Ref<Node>& effect : std::exchange(listBoomEff, {})) ContentMgr::Despaw(effect);
}

}  // namespace nine
