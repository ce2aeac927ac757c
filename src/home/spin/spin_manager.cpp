/*
 * Draws a prize, turns the wheel to it and pays it out. The steps are tied together by owed: Spin
 * fills it before the wheel moves, ShowReward displays it and PayTogether empties it as it pays.
 * While it is set, no new spin starts and the close button does nothing. The same debt is kept in
 * preferences, from which ShowUnpaidPrize restores it when the popup is enabled. A countdown
 * chooses between the free spin and the one for a video, and paying for a free spin restarts its
 * wait.
 */
#include "home/spin/spin_manager.h"

#include "core/data/game_data.h"
#include "core/flow/purse.h"
#include "engine/device/device.h"
#include "framework/ads/api.h"
#include "framework/ads/world_time_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/toast_mgr.h"
#include "framework/utils/string_format.h"
#include "framework/utils/utils.h"
#include "home/spin/free_spin.h"

namespace nine {
namespace {

constexpr float kSpinSeconds = 10;
constexpr float kAdmireSeconds = 0.65f;  // For the player to see where it stopped.
constexpr float kDeclineAfterSeconds = 3;
constexpr int kStopSpread = 12;  // Degrees either side of a sector's angle.
constexpr int kManyCoins = 1000;
// Preferences that let a prize outlive a crash: the sector that is owed, and whether that spin was the free
// one.
constexpr char kOwedSectorKey[] = "SpinOwedSector";
constexpr char kOwedFreeKey[] = "SpinOwedFree";
constexpr int kNoSector = -1;
constexpr char kReady[] = "Ready";
constexpr char kNoInternet[] = "No Internet";

const SpinConfig& Config() { return RemoteConfigHolder::Instance().spinConfig; }
// By the device's clock for as long as the time service has not answered.
DateTime Now() { return WorldTimeAPI::Instance().GetCurrentDateTime(); }

// Starts and ends at zero speed and is even about the middle: 0 gives 0, 0.5 gives 0.5 and 1 gives
// 1.
float SmootherStep(float x) { return x * x * x * (x * (6 * x - 15) + 10); }

}  // namespace

void SpinManager::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Optional("fullCircles", fullCircles);
  fields.Optional("sectorsAngles", sectorsAngles);
  fields.Required("Circle", circle);
  fields.Required("pointer", pointer);
  fields.Required("che", che);
  fields.Required("lisBtn", lisBtn);
  fields.Required("btnSpin", btnSpin);
  fields.Required("btnSpinAds", btnSpinAds);
  fields.Required("closeButton", closeButton);
  fields.Required("txtNumberSpin", txtNumberSpin);

  fields.Required("RewardPanel", rewardPanel);
  fields.Required("imgReward", imgReward);
  fields.Required("skinReward", skinReward);
  fields.Required("txtReward", txtReward);
  fields.Required("x2Btn", x2Btn);
  fields.Required("nothanksBtn", nothanksBtn);
  fields.Required("getSkinBtn", getSkinBtn);
  fields.Required("getButton", getButton);
  fields.Required("getX2Button", getX2Button);
  fields.Required("nothankButton", nothankButton);

  fields.Required("coinbe", coinbe);
  fields.Required("cointo", cointo);
  fields.Required("diamon", diamon);
  fields.Required("skin1", skin1);
  fields.Required("skin2", skin2);
  fields.Required("skinReward1", skinReward1);
  fields.Required("skinReward2", skinReward2);

  // A cell's position in this list is its sector number, later used as an index without a check,
  // hence the exact count.
  listItemSpin = circle->GetAllBelow<ItemSpin>();
  if (listItemSpin.size() != kSectorCount)
    fields.Fail("Circle", "needs an ItemSpin for each of the eight sectors");
}

void SpinManager::OnCreate() {
  listType = Config().listTypeSpin;
  listValue = Config().listValueSpin;
  btnSpin->OnClick(this, [this] { StartSpinClick(false); });
  btnSpinAds->OnClick(this, [this] { StartSpinClick(true); });
  closeButton->OnClick(this, &SpinManager::CloseClick);
  nothankButton->OnClick(this, &SpinManager::GetRewardClick);
  getX2Button->OnClick(this, &SpinManager::GetX2RewardClick);
  getButton->OnClick(this, &SpinManager::GetRewardClick);
}

void SpinManager::OnEnable() {
  CheckTimeSpin();
  rewardPanel->SetActive(false);
  che->SetActive(false);
  lisBtn->SetActive(true);
  SetDataSpin();
  circle->SetRotation(std::fmod(GameData::I().StartAngleSpin(), 360.f));
  // Last, because ShowReward opens the panel and hides the buttons that the lines above have just
  // reset.
  ShowUnpaidPrize();
}

// A free spin is not on record until its prize is taken, so looking at the clock then would offer it again.
void SpinManager::OnFocus(bool focused) {
  if (focused && !justFreeSpin) CheckTimeSpin();
}

// --- The wait for the free spin

void SpinManager::CheckTimeSpin() {
  // More than a whole wait is left only when the last spin lies in the future. With a 24-hour wait
  // and a last spin one hour ahead, 90000 seconds are left against 86400, so the wait starts again
  // from now.
  timeRemaining = SecondsUntilFreeSpin();
  // A clock that was wrong at the last spin costs one wait at most.
  if (timeRemaining > SecondsBetweenFreeSpins()) RestartTimeSpin();
  StartCountdown();
}

void SpinManager::RestartTimeSpin() {
  GameData::I().SetTimeSpin(StringFormat::DateTimeToString(Now()));
  timeRemaining = SecondsBetweenFreeSpins();
  PostEvent(this, EventID::UpdateData);
}

void SpinManager::StartCountdown() {
  // Two countdowns at once would take timeRemaining down twice as fast.
  countdown.Stop();
  countdown = TimeCountDownSpin();
}

Routine SpinManager::TimeCountDownSpin() {
  OfferSpin(false);
  while (true) {
    SetTime();
    // From 3, the label shows 3, the count drops to 2 and a second passes. Then it shows 2, drops
    // to 1 and the spin is free at once. A value already at 1 or less gets there without a pause.
    --timeRemaining;
    if (IsFreeSpinDue()) break;
    co_await RealSeconds(1);
  }
  OfferSpin(true);
  txtNumberSpin->SetText(kReady);
}

void SpinManager::SetTime() {
  txtNumberSpin->SetText(
      StringFormat::FormatTime("hh:mm:ss", SaturateToInt(std::max<int64_t>(timeRemaining, 0))));
}

// FreeSpinBadge uses the same limit, so the badge and the free button go by one rule.
bool SpinManager::IsFreeSpinDue() const { return timeRemaining <= 1; }

void SpinManager::OfferSpin(bool isFree) {
  btnSpin->node->SetActive(isFree);
  btnSpinAds->node->SetActive(!isFree);
}

// --- The wheel

void SpinManager::SetDataSpin() {
  for (int sector = 0; sector < kSectorCount; ++sector) {
    const SpinPrize prize = PrizeAt(sector);
    listItemSpin[size_t(sector)]->SetData(GetImgIcon(prize),
                                          prize.IsSkin() ? "Skin" : fmt::format("+{}", prize.amount));
  }
}

SpinPrize SpinManager::PrizeAt(int sector) const {
  return SpinPrize::Of(EntryOr(listType, sector), EntryOr(listValue, sector));
}

Sprite SpinManager::GetImgIcon(const SpinPrize& prize) const {
  switch (prize.type) {
    case SpinPrizeType::Coins: return prize.amount >= kManyCoins ? cointo : coinbe;
    case SpinPrizeType::Diamonds: return diamon;
    case SpinPrizeType::FirstSkin: return skin1;
    case SpinPrizeType::SecondSkin: return skin2;
  }
  return coinbe;
}

void SpinManager::StartSpinClick(bool ads) {
  if (owed || IsClosing()) return;
  if (ads) {
    const auto spinIfWatched = [this](bool watched) {
      if (watched) Spin();
    };
    return API::Instance().ShowReward({this, spinIfWatched}, RewardPlaceID::SpinAds);
  }
  btnSpin->node->SetActive(false);
  // Set before Spin, which stores it with the debt. A spin for a video leaves it false and so does
  // not restart the free spin's wait.
  justFreeSpin = true;
  Spin();
  GameData::I().SetNumberSpin(GameData::I().NumberSpin() + 1);
}

Routine SpinManager::Spin() {
  Shot("spinSFX");
  che->SetActive(true);
  // A result past the last sector is held on it, 8 becoming 7, so the wheel's cells are not
  // indexed out of range.
  const int index =
      std::min(SectorForRoll(Config().listPercentageSpin, Random().Range(0, 100)), kSectorCount - 1);
  owed = PrizeAt(index);
  // The sector is stored last: ShowUnpaidPrize acts on it alone, so a crash between the two writes
  // must not leave a sector without its flag.
  Preferences().SetInt(kOwedFreeKey, justFreeSpin);
  Preferences().SetInt(kOwedSectorKey, index);

  const int stop = sectorsAngles[size_t(index)] + Random().Range(-kStopSpread, kStopSpread);
  const float startAngle = circle->Rotation();
  // The end is an absolute angle, wherever the wheel starts. With a sector at 90, a spread of 5
  // and 5 full circles it is -1895, which fmod brings to -95 for the record.
  const float finalAngle = -float(stop + fullCircles * 360);
  const auto turnBy = [=, this](float part) {
    circle->SetRotation(Lerp(startAngle, finalAngle, SmootherStep(part)));
  };
  // Linear, since SmootherStep in turnBy already shapes the motion.
  co_await pointer->Ride(TweenValue(0, 1, kSpinSeconds, turnBy).Linear(), 360.f / kSectorCount);

  circle->SetRotation(std::fmod(finalAngle, 360.f));
  GameData::I().SetStartAngleSpin(circle->Rotation());
  listItemSpin[size_t(index)]->Cheer(kAdmireSeconds);
  co_await Seconds(kAdmireSeconds);
  ShowReward();
}

void SpinManager::CloseClick() {
  if (!owed) CloseAnimated();
}

// --- The prize

// The game was killed between a spin and its payment.
void SpinManager::ShowUnpaidPrize() {
  const int sector = Preferences().GetInt(kOwedSectorKey, kNoSector);
  // kNoSector fails this test, as does a stored number outside the wheel.
  if (sector < 0 || sector >= kSectorCount) return;
  owed = PrizeAt(sector);
  justFreeSpin = Preferences().GetInt(kOwedFreeKey) != 0;
  ShowReward();
}

void SpinManager::ShowReward() {
  const bool isSkin = owed->IsSkin();
  che->SetActive(false);
  lisBtn->SetActive(false);
  imgReward->node->SetActive(!isSkin);
  imgReward->SetSprite(GetImgIcon(*owed));
  skinReward->node->SetActive(isSkin);
  skinReward->SetSprite(owed->type == SpinPrizeType::FirstSkin ? skinReward1 : skinReward2);
  txtReward->SetText(isSkin ? "" : fmt::format("+{}", owed->amount));

  getSkinBtn->SetActive(isSkin);
  x2Btn->SetActive(!isSkin);
  nothanksBtn->SetActive(false);
  rewardPanel->SetActive(true);
  if (!isSkin) declineDelay = ShowNothanks();
  Shot("SuccessReward");
}

Routine SpinManager::ShowNothanks() {
  co_await Seconds(kDeclineAfterSeconds);
  nothanksBtn->SetActive(true);
}

void SpinManager::GetRewardClick() { Collect(1); }

void SpinManager::GetX2RewardClick() {
  if (!owed) return;
  // An unwatched video changes nothing: the prize stays owed and the panel stays open.
  const auto doubleIfWatched = [this](bool watched) {
    if (watched) Collect(2);
  };
  API::Instance().ShowReward({this, doubleIfWatched}, RewardPlaceID::X2SpinReward);
}

void SpinManager::Collect(int multiplier) {
  if (!owed) return;
  Pay(multiplier);
  SetDataSpin();
  declineDelay.Stop();
  rewardPanel->SetActive(false);
  CheckViewObjSpin();
}

void SpinManager::Pay(int multiplier) {
  GameData::I().SaveTogether([&] { PayTogether(multiplier); });
  // Cleared only after the payment is made, so a crash between the two does not lose the prize.
  Preferences().SetInt(kOwedSectorKey, kNoSector);
  PostEvent(this, EventID::UpdateData);
}

// The prize and the start of the wait for the next free spin.
void SpinManager::PayTogether(int multiplier) {
  // The caller must have checked owed, since its value is dereferenced here. It is emptied before
  // anything is paid, so a later call finds nothing to pay again.
  const SpinPrize prize = *std::exchange(owed, std::nullopt);
  // Widened before the product: 1,500,000,000 doubled is beyond a 32-bit int.
  const int64_t amount = int64_t(prize.amount) * multiplier;
  if (prize.type == SpinPrizeType::Coins) {
    GiveCoins(amount);
  } else if (prize.type == SpinPrizeType::Diamonds) {
    GameData::I().AddDiamond(amount);
    ToastMgr::Show(fmt::format("You got {} diamonds{}", amount, multiplier == 1 ? "!" : ""));
  } else if (prize.IsSkin()) {
    GameData::I().UnlockSkin(prize.SkinId());
    GameData::I().SetSkinSelectedID(prize.SkinId());
    if (prize.type == SpinPrizeType::SecondSkin) ToastMgr::Show("You got 1 skin!");
    PostEvent(this, EventID::ChangeSkin);
  }
  // Clears the flag as it reads it, which lets OnFocus look at the clock again now that the spin
  // is on record.
  if (std::exchange(justFreeSpin, false)) RestartTimeSpin();
}

// The popup or the game is going away, perhaps in mid-spin.
void SpinManager::SettleUp() {
  KillTweens();
  // A prize settled here is paid at its single amount, and one already collected has left owed
  // empty.
  if (owed) Pay(1);
}

void SpinManager::CheckViewObjSpin() {
  lisBtn->SetActive(true);
  StartCountdown();
  // Written after StartCountdown, whose routine puts the time in the same label.
  if (!WorldTimeAPI::Instance().IsTimeLoaded() && !IsFreeSpinDue()) txtNumberSpin->SetText(kNoInternet);
}

}  // namespace nine
