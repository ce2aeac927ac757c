// The decor room: the player's own playground, with a buy button wherever a decoration is still missing.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"
#include "home/decor/load_decor_item.h"

namespace nine {

class DecorPopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void CheckDecorItem(int itemToBurst);
  void Burst(Node& decoration);
  void OpenDecorShop();
  void CloseClick();

  // By item. Each decoration has a child "Burst" that places and sizes its effect.
  std::array<Ref<Node>, kDecorItemCount> listDecorItem;
  std::array<Ref<Button>, kDecorItemCount> listBuyBtn;
  Ref<Button> closeButton;
  Ref<Node> che;  // Stops taps while it closes.
  Ref<Label> hint;

  std::vector<Ref<Node>> listBoomEff;
};

}  // namespace nine
