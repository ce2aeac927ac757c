// The popup that offers the item wheel before a level. The first spin in each mode is free; later ones cost a
// video or diamonds.
#pragma once

#include "core/item_spin/item_wheel.h"
#include "engine/ui/button.h"
#include "framework/analytics/analytic_id.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class SpinItemGamePopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

  // Takes the offer back. A wheel that is already turning stays, to give its prize.
  void Withdraw();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckEnable();
  void SpinButtonClick(bool isAds);
  void SpinDiamondButtonClick();
  void CloseButtonClick();
  void Spin();
  void Award(const WheelPiece& piece);

  static ScreenID GetScreenID();
  static void Track(ButtonID button);

  Ref<Button> spinButton;
  Ref<Button> spinDiamondButton;
  Ref<Button> spinAdsButton;
  Ref<Button> closeButton;
  Ref<Label> diamondSpinText;
  Ref<Node> bgHideObject;  // Stops taps while the wheel turns.
  Ref<ItemWheel> itemWheel;
};

}  // namespace nine
