// The top-up: coins or diamonds for a video. Its first parameter is true for coins; a second, if the player
// came short of something, says what that costs.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class NotEnughtCoinPopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;
  void Init(const InitParams& params) override;

 private:
  void OnCreate() override;
  void OnCoinVideo(bool watched);
  void OnDiamondVideo(bool watched);

  Ref<Node> moneyContent;
  Ref<Node> diamondContent;
  Ref<Label> txtcoin;
  Ref<Label> txtDiamond;
  Ref<Label> shortText;
  Ref<Button> closeButton;
  Ref<Button> outsideCloseButton;
  Ref<Button> getMoneyBtn;
  Ref<Button> getDiamondBtn;
};

}  // namespace nine
