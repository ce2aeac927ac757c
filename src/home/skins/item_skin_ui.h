// One cell of the skin shop. The remote record says which skin it sells.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nine {

class ItemSkinUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Takes the skin at that place of that page, both from 0. Past the end of the page's list it takes the
  // last, and hides rather than show it twice.
  void InitSkin(int page, int idItem);
  int IdSkin() const { return idSkin; }

  void CheckSllectSkin(int previewedId);
  // As the roulette passes over it.
  void Tick();

 private:
  void OnCreate() override { button->OnClick(this, &ItemSkinUI::SellectClick); }
  void SellectClick();

  Ref<Button> button;
  Ref<Image> card;
  std::vector<Sprite> cardBySkin;
  Ref<Image> icon;
  Ref<Label> heroName;
  Ref<Node> iconLock;
  Ref<Node> selet;    // Marks the previewed skin.
  Ref<Node> seleted;  // Marks the one that is worn.

  int idSkin = 0;
};

}  // namespace nine
