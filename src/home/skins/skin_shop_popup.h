// The skin shop. Its first page sells a chosen hero for diamonds or videos; the other three sell a random one
// for coins, by roulette.
#pragma once

#include <vector>

#include "engine/ui/snap_list.h"
#include "framework/ui/base_ui_menu.h"
#include "home/skins/item_skin_ui.h"
#include "home/skins/wardrobe.h"

namespace nine {

class SkinShopPopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;
  void Init(const InitParams&) override;

 private:
  using Cells = std::vector<Ref<ItemSkinUI>>;

  void OnCreate() override;

  Cells CellsOf(int page) const;
  // The locked cells of the page, one for each skin.
  Cells SkinCanRandom() const;
  void OpenTabClick(int page);
  void OnSkinclick(int id);
  void CheckBtn();
  void UpdateRoulettePrice();
  void UpdateProgress(bool shown, int current, int needed);

  void UnlockWithDiamond();
  void UnlockWithAds();
  void CountVideo(int id);
  void CoinAdsClick();
  void RandomClick();
  Routine RandomSkin(Cells candidates, Ref<ItemSkinUI> target);
  void ShowNewSkin(int id);
  void CloseClick();

  Ref<Dancer> character;
  Ref<Label> heroName;
  Ref<Node> confetti;
  Ref<SnapList> pages;
  Ref<Button> previousPageButton;
  Ref<Button> nextPageButton;
  Ref<Button> closeButton;
  Ref<Node> che;  // Stops every tap while the roulette runs.
  Ref<Button> randomButton;
  Ref<Button> coinAdsButton;
  Ref<Button> adsGetButton;
  Ref<Button> diamondButton;
  Ref<Node> ownedNote;
  Ref<Label> txtcoinreward;
  Ref<Label> txtrandom;
  Ref<Label> txtDiamond;
  Ref<Node> progressObject;
  Ref<Label> progressText;
  Ref<Image> progressValue;

  int tab = 0;
  int selectedSkin = 0;  // Previewed, which is not always worn.
  int coinRandom = 100;  // The roulette's price. It stays put once the price list has run out.
};

}  // namespace nine
