/*
 * Shows one skin's card and keeps its frame in step with the player's selection and with the skin
 * on the stand. A press hands the skin to StartContent and then posts UpdateData, on which the
 * enabled cards redraw, so the card left behind loses its highlight. The skinID comes from content
 * and doesn't change here.
 */
#include "home/skins/skin_item_home.h"

#include "core/data/game_data.h"
#include "engine/ui/scroll_list.h"
#include "framework/events/event_dispatcher.h"
#include "home/skins/start_content.h"
#include "home/skins/wardrobe.h"

namespace nine {

void SkinItemHome::Describe(Fields& fields) {
  fields.Required("skinID", skinID);
  fields.Required("clickButton", clickButton);
  fields.Required("icon", icon);
  fields.Required("lockedObject", lockedObject);
  fields.Required("wornObject", wornObject);
  fields.Required("itemImage", itemImage);
  fields.Required("itemNormal", itemNormal);
  fields.Required("itemSelect", itemSelect);
  fields.Required("itemSelected", itemSelected);
}

void SkinItemHome::OnStart() {
  icon->SetSprite(node->GetAbove<LoadIconSkinById>()->LoadIcon(skinID));
  clickButton->OnClick(this, &SkinItemHome::OnItemClick);
  // Only the selected skin's card scrolls the row, so the cards don't compete for it.
  if (GameData::I().CheckSkinSelected(skinID)) node->GetAbove<ScrollList>()->ScrollIntoView(*node);
}

void SkinItemHome::OnEnable() {
  // Redraws at once, because changes posted while OnDisable had the card unregistered went by
  // unseen.
  CheckSelectedImage();
  RegisterListener(this, EventID::UpdateData, &SkinItemHome::CheckSelectedImage);
}

void SkinItemHome::OnDisable() { RemoveListener(this, EventID::UpdateData); }

void SkinItemHome::OnItemClick() {
  StartContent::Instance().SetSkin(skinID);
  PostEvent(this, EventID::UpdateData);
}

void SkinItemHome::CheckSelectedImage() {
  const bool isSelected = GameData::I().CheckSkinSelected(skinID);
  const bool isPreviewed = StartContent::Instance().SkinID() == skinID;
  lockedObject->SetActive(!GameData::I().CheckSkinUnlock(skinID));
  wornObject->SetActive(isSelected);
  // Selection wins over preview: a worn skin that is also on the stand gets itemSelected.
  itemImage->SetSprite(isSelected ? itemSelected : isPreviewed ? itemSelect : itemNormal);
}

}  // namespace nine
