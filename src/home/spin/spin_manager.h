// The lucky wheel: a free spin every few hours, and a spin for a video in between.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/item_spin/wheel_pointer.h"
#include "engine/ui/button.h"
#include "framework/ui/base_ui_menu.h"
#include "home/spin/item_spin.h"
#include "home/spin/spin_prize.h"

namespace nine {

class SpinManager final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  static constexpr int kSectorCount = 8;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { SettleUp(); }
  void OnFocus(bool focused) override;
  void OnQuit() override { SettleUp(); }

  // --- The wait for the free spin

  void CheckTimeSpin();
  void RestartTimeSpin();
  void StartCountdown();
  Routine TimeCountDownSpin();
  void SetTime();
  bool IsFreeSpinDue() const;
  void OfferSpin(bool isFree);

  // --- The wheel

  void SetDataSpin();
  SpinPrize PrizeAt(int sector) const;
  Sprite GetImgIcon(const SpinPrize& prize) const;
  void StartSpinClick(bool ads);
  Routine Spin();
  void CloseClick();

  // --- The prize

  void ShowUnpaidPrize();
  void ShowReward();
  Routine ShowNothanks();
  void GetRewardClick();
  void GetX2RewardClick();
  void Collect(int multiplier);
  void Pay(int multiplier);
  void PayTogether(int multiplier);
  void SettleUp();
  void CheckViewObjSpin();

  int fullCircles = 8;
  // Degrees clockwise that bring each sector under the pointer.
  std::array<int, kSectorCount> sectorsAngles{22, 68, 112, 158, 202, 258, 292, 338};
  Ref<Node> circle;
  Ref<WheelPointer> pointer;
  std::vector<Ref<ItemSpin>> listItemSpin;
  Ref<Node> che;  // Stops taps while the wheel turns.
  Ref<Node> lisBtn;
  Ref<Button> btnSpin;
  Ref<Button> btnSpinAds;
  Ref<Button> closeButton;
  Ref<Label> txtNumberSpin;

  Ref<Node> rewardPanel;
  Ref<Image> imgReward;
  Ref<Image> skinReward;
  Ref<Label> txtReward;
  Ref<Node> x2Btn;
  Ref<Node> nothanksBtn;
  Ref<Node> getSkinBtn;
  Ref<Button> getButton;
  Ref<Button> getX2Button;
  Ref<Button> nothankButton;

  Sprite coinbe;  // A few coins.
  Sprite cointo;  // Many.
  Sprite diamon;
  Sprite skin1;  // On the wheel.
  Sprite skin2;
  Sprite skinReward1;  // On the prize panel.
  Sprite skinReward2;

  // By sector, as they were when the popup was first shown.
  std::vector<int> listType;
  std::vector<int> listValue;

  std::optional<SpinPrize> owed;  // From the start of a spin until it is paid.
  bool justFreeSpin = false;
  int64_t timeRemaining = 0;  // Seconds until the next free spin.
  Routine countdown;
  Routine declineDelay;
};

}  // namespace nine
