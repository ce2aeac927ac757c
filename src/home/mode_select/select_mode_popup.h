// The hub: a card for each mode, beside the home panel. It opens over the splash and over a waiting level.
#pragma once

#include <array>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/ui/scroll_list.h"
#include "framework/ui/base_ui_menu.h"
#include "home/mode_select/item_select_mode_controller.h"

namespace nine {

class SelectModePopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

  ItemSelectModeController& CardOf(ModeGameType mode) const { return *listItemSelectMode.at(size_t(mode)); }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckAllItemSelectMode();
  void SetScrollPos();
  void SelectModeButtonClick(ModeGameType mode);
  void Unlock(ItemSelectModeController& card);
  void Enter(ModeGameType mode);
  void CloseButtonClick();
  void CheckClose();
  bool IsLevelReady() const;
  bool IsLeaving() const { return clickedMode || IsClosing(); }

  std::vector<Ref<ItemSelectModeController>> listItemSelectMode;  // In the order of the modes.
  Ref<Button> closeButton;
  Ref<Label> waitingModeText;  // Names the mode that closing plays.
  Ref<ScrollList> scrollRect;
  Ref<Animator> scenery;
  // Where the list opens for each stored mode, from 1 at the top to 0.
  std::array<float, kModeCount> steps{1, 0.92f, 0.65f, 0.51f, 0.36f, 0.8f, 0.1f, 0.23f, 0};

  bool clickedMode = false;  // Never cleared: the change of scene discards the popup.
  int heroOnOpening = 0;
};

}  // namespace nine
