// The corner of a mode's menu that holds the item won on the wheel, or else the button that opens the wheel.
// The menu says what each button does; this shows them. Both start hidden.
#pragma once

#include "core/data/item_game_type.h"
#include "engine/animator/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nine {

class ItemSlot final : public Component {
 public:
  void Describe(Fields& fields) override;

  // In its place at once. An item that has no name and icon, such as None, changes nothing.
  void ShowItem(ItemGameType item);
  // As ShowItem, and ends a flight that was cut short by hiding the slot.
  void SettleItem(ItemGameType item);
  // Shows it large in the middle of the screen and flies it to its place. It cannot be pressed until it
  // lands.
  Routine FlyItemButton(ItemGameType item);
  void HideItem() { itemGameButton->node->SetActive(false); }
  void ShowSpinButton(bool shown = true) { openSpinSkillButton->node->SetActive(shown); }

  Ref<Button> itemGameButton;
  Ref<Button> openSpinSkillButton;

 private:
  Ref<Image> mainItemFakeImage;
  Ref<Label> infoItemGameText;
  Ref<Node> startPosCenter;
  Ref<Node> posItemGame;
  Ref<Animator> landing;
};

}  // namespace nine
