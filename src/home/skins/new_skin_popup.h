// The offer that follows every few wins: a random new hero for a video, or coins if none is left to win.
#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"
#include "home/skins/wardrobe.h"

namespace nine {

class NewSkinPopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;
  void Init(const InitParams&) override { CheckEnable(); }

 private:
  void OnCreate() override;

  void CheckEnable();
  Routine DelayShowNothanks();
  void GetAdsButtonClick();
  void OnVideo(bool watched);
  Routine GiveSkin(int id);
  void GiveCoins();
  void NoThanksButtonClick();

  Ref<Dancer> character;
  Ref<Label> heroName;
  Ref<Label> coinRewardValueText;
  Ref<Button> getButton;
  Ref<Button> noThanksButton;
  Ref<Node> getCoinObj;
  Ref<Node> getSkinObj;

  std::optional<int> idSkinReward;  // None when the offer is coins.
};

// Two onlookers who cheer the offer.
class RanDomSkin final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Ref<Skeleton> ske1;
  Ref<Skeleton> ske2;
};

}  // namespace nine
