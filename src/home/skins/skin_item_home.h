// One hero's card in the row under the home panel's stand.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace nine {

class SkinItemHome final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnItemClick();
  void CheckSelectedImage();

  int skinID = 0;
  Ref<Button> clickButton;
  Ref<Image> icon;
  Ref<Node> lockedObject;
  Ref<Node> wornObject;
  Ref<Image> itemImage;
  Sprite itemNormal;
  Sprite itemSelect;    // While the hero is on the stand.
  Sprite itemSelected;  // While it is the player's selection.
};

}  // namespace nine
