/*
 * Shows a won item on its button, either at once or by a flight from the centre. FlyItemButton and
 * SettleItem both fill the button through ShowItem and leave it in the same state: at home, at
 * scale 1 and enabled. If the flight stops early, its last lines don't run, and SettleItem makes
 * up for them.
 */
#include "core/item_spin/item_slot.h"

#include "core/item_spin/all_skin_infor_data.h"
#include "core/widgets/switch_rect_transform.h"
#include "framework/audio/audio_manager.h"

namespace nine {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kScaleAtTakeOff = 1.8f;

}  // namespace

void ItemSlot::Describe(Fields& fields) {
  fields.Required("itemGameButton", itemGameButton);
  fields.Required("openSpinSkillButton", openSpinSkillButton);
  fields.Required("mainItemFakeImage", mainItemFakeImage);
  fields.Required("infoItemGameText", infoItemGameText);
  fields.Required("startPosCenter", startPosCenter);
  fields.Required("posItemGame", posItemGame);
  fields.Required("landing", landing);
}

void ItemSlot::ShowItem(ItemGameType item) {
  const ItemGameInfo* info = AllSkinInforData::Find(item);
  if (!info) return;
  mainItemFakeImage->SetSprite(Sprite(info->icon));
  infoItemGameText->SetText(info->name);
  itemGameButton->node->SetActive(true);
}

void ItemSlot::SettleItem(ItemGameType item) {
  ShowItem(item);
  itemGameButton->node->SetPosition(posItemGame->Position());
  itemGameButton->node->SetScale(1);
  itemGameButton->SetEnabled(true);
}

Routine ItemSlot::FlyItemButton(ItemGameType item) {
  const Ref<Node> itemGameRect = itemGameButton->node;
  ShowItem(item);
  ShowSpinButton(false);
  itemGameButton->SetEnabled(false);  // Deaf, but not greyed out.
  itemGameRect->SetPosition(startPosCenter->Position());
  itemGameRect->SetScale(kScaleAtTakeOff);
  // Not awaited, so it shrinks while the move below runs for the same time. InBack first pulls the
  // other way, so the scale swells a little past 1.8 before it falls to 1.
  itemGameRect->ScaleTo(1, kFlightSeconds).With(Ease::InBack);
  // MoveLocalTo wants a place in the button's own local space, and posItemGame may sit under
  // another parent.
  const Vec2 home = SwitchRectTransform::SwitchToRectTransform(*posItemGame, *itemGameRect);
  co_await itemGameRect->MoveLocalTo(home, kFlightSeconds).With(Ease::InBack);

  itemGameButton->SetEnabled(true);
  Shot("Correct2");
  landing->Play("land");
}

}  // namespace nine
