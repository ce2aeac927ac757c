// A gift of coins and diamonds, which the hub opens until it has been claimed.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class FreeGiftPopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Claim();

  Ref<Label> txtcoin;
  Ref<Label> txtDiamond;
  Ref<Button> claimButton;
};

}  // namespace nine
