// The picture and caption on one sector of the lucky wheel.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nine {

class ItemSpin final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("iconItem", iconItem);
    fields.Required("amount", amount);
  }

  void SetData(Sprite icon, std::string text, bool showText = true) {
    iconItem->SetSprite(icon);
    amount->SetText(std::move(text));
    amount->node->SetActive(showText);
  }

  // The wheel has stopped on it.
  void Cheer(float seconds) { iconItem->node->Punch(0.4f, seconds); }

 private:
  Ref<Image> iconItem;
  Ref<Label> amount;
};

}  // namespace nine
