// The calendar of seven gifts, one a day. The win screen opens it when one is due, and it closes itself once
// that has been claimed.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "framework/ui/base_ui_menu.h"
#include "home/daily_reward/daily_reward_day.h"
#include "home/skins/wardrobe.h"

namespace nine {

class PopDailyRewardManager final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

  // Shows the calendar as the record stands.
  void Load() { CheckCollectInDay(); }

 private:
  void OnCreate() override;
  void OnEnable() override;

  void ShowDaily() { CheckCollectInDay(); }
  void CheckCollectInDay();
  Sprite GetImgSkin(int day) const;
  void ShowBtnOnHasSkin();
  Routine ShowBtn();

  void ClaimClick() { Claim(1); }
  void ClaimX2Click();
  void Claim(int multiplier);
  void ClaimDaillyReward(int multiplier);
  Routine Close();

  std::vector<Ref<DailyRewardDay>> days;
  Ref<LoadIconSkinById> skinIcons;
  Ref<Node> listBtn;
  Ref<Button> claimButton;
  Ref<Button> claimX2Button;
  Ref<Button> getstkinBtn;  // In place of the other two on a day that brings a new skin.
  Ref<Node> confetti;

  Routine closing;
};

}  // namespace nine
