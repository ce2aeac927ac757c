// What the screens over the playground games share: the first press, and in all but Marbles the item slot and
// its wheel.
#pragma once

#include "core/item_spin/item_slot.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class PlaygroundMenu : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 protected:
  // At the first press: the menu and the level's bar take their looks for play.
  void LeadIn();
  // Counts the attempt.
  void AddTracking();

  Ref<Animator> uiAnimator;
  Ref<TouchArea> playButtonEvent;
};

class PlaygroundItemMenu : public PlaygroundMenu {
 public:
  void Describe(Fields& fields) override;

 protected:
  // Call it from OnStart.
  void BindItemSlot();
  // Opens the wheel if it is due, or else shows the item in hand, if any.
  virtual void ShowSkillSpin();

  // Whether the clock stands still while the wheel is open.
  virtual bool StopsClockForSpin() const { return true; }
  // The wheel is opening, and waitToSpinItem is set.
  virtual void HoldForSpin() {}
  // It was declined, or its prize has landed in the slot. Restarting the clock is up to the mode.
  virtual void CarryOnAfterSpin() = 0;
  // The item was pressed and has left the slot. The level is undecided, but may not have begun.
  virtual void UseItem() = 0;

  Ref<ItemSlot> itemSlot;

 private:
  void OpenSpinSkillButton();
  void NotSpinItem();
  Routine ActionSpinItemCompleted(ItemGameType item);
  void ItemGameButtonClick();
};

}  // namespace nine
