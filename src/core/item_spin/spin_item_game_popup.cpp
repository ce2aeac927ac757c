/*
 * Offers a spin for free, for a video or for diamonds, and hands the item won to the current
 * level. CheckEnable chooses the buttons each time the popup is enabled, from whether the mode's
 * free spin has been used. All three ways to pay meet in Spin, which hides the buttons and starts
 * the wheel; the wheel then calls Award, which tells the level and closes the popup. Closing by
 * the button tells the level instead that there will be no item.
 */
#include "core/item_spin/spin_item_game_popup.h"

#include "core/data/game_data.h"
#include "core/flow/purse.h"
#include "core/level/level_manager.h"
#include "core/level/mode_table.h"
#include "framework/ads/api.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "platform/log.h"

namespace nine {
namespace {

int DiamondSpin() { return RemoteConfigHolder::Instance().spinItemIngameConfig.diamondSpin; }

}  // namespace

void SpinItemGamePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("spinButton", spinButton);
  fields.Required("spinDiamondButton", spinDiamondButton);
  fields.Required("spinAdsButton", spinAdsButton);
  fields.Required("closeButton", closeButton);
  fields.Required("diamondSpinText", diamondSpinText);
  fields.Required("bgHideObject", bgHideObject);
  fields.Required("itemWheel", itemWheel);
}

void SpinItemGamePopup::OnStart() {
  spinButton->OnClick(this, [this] { SpinButtonClick(false); });
  spinAdsButton->OnClick(this, [this] { SpinButtonClick(true); });
  spinDiamondButton->OnClick(this, &SpinItemGamePopup::SpinDiamondButtonClick);
  closeButton->OnClick(this, &SpinItemGamePopup::CloseButtonClick);
}

void SpinItemGamePopup::OnEnable() {
  CheckEnable();
  API::Instance().HideBanner();
}

void SpinItemGamePopup::OnDisable() {
  if (CurrentModeInfo().playsUnderBanner) API::Instance().ShowBanner();
}

void SpinItemGamePopup::Withdraw() {
  // The close button doubles as the sign that no wheel is turning: CheckEnable shows it and Spin
  // hides it. Unlike CloseButtonClick, this does not tell the level anything.
  if (closeButton->node->IsActive()) Pop();
}

void SpinItemGamePopup::CheckEnable() {
  const bool isFree = !GameData::I().UsedFreeItemSpin(GameData::I().GameMode());
  diamondSpinText->SetText(std::to_string(DiamondSpin()));
  spinButton->node->SetActive(isFree);
  spinAdsButton->node->SetActive(!isFree);
  spinDiamondButton->node->SetActive(!isFree);
  closeButton->node->SetActive(true);
  bgHideObject->SetActive(false);  // It is still up if the popup was closed while the wheel turned.
}

void SpinItemGamePopup::SpinButtonClick(bool isAds) {
  Track(isAds ? ButtonID::SpinAds : ButtonID::SpinFree);
  if (!isAds) return Spin();

  const auto spinIfWatched = [this](bool watched) {
    // A video that was not watched through changes nothing, and the buttons stay for another try.
    if (watched) Spin();
  };
  API::Instance().ShowReward({this, spinIfWatched}, RewardPlaceID::SpinSkill);
}

void SpinItemGamePopup::SpinDiamondButtonClick() {
  // A second finger on the button, in the frame before it went.
  if (itemWheel->IsSpinning()) return;
  if (!ChargeOrOfferTopUp(Currency::Diamond, DiamondSpin(), "A spin", [this] { Spin(); })) return;
  PostEvent(this, EventID::UpdateData);
  Track(ButtonID::SpinDiamond);
}

void SpinItemGamePopup::CloseButtonClick() {
  Pop();
  Track(ButtonID::CloseSpinSkill);
  // The manager drops waitToSpinItem and announces that no item is coming. Pop alone would leave
  // presses held back if the level was waiting for the wheel.
  if (const Ref<LevelManager> manager = LevelManager::Current()) manager->NotSpinItemGame();
}

void SpinItemGamePopup::Spin() {
  // Marked at the start rather than in Award, so leaving while the wheel turns does not bring the
  // free spin back. Paid spins set it again, to no effect.
  GameData::I().SetUsedFreeItemSpin(GameData::I().GameMode(), true);
  bgHideObject->SetActive(true);
  for (const Ref<Button>& button : {spinButton, spinAdsButton, spinDiamondButton, closeButton}) {
    button->node->SetActive(false);
  }
  itemWheel->OnSpinStart({this, [] { LogInfo("Spin started"); }});
  // Set anew for every spin, and before it starts, because the wheel forgets both callbacks when
  // it stops.
  itemWheel->OnSpinEnd({this, &SpinItemGamePopup::Award});
  itemWheel->Spin();
}

void SpinItemGamePopup::Award(const WheelPiece& piece) {
  bgHideObject->SetActive(false);
  if (const Ref<LevelManager> manager = LevelManager::Current()) {
    manager->SpinItemGameCompleted(piece.itemInfo.itemGameType);
  }
  Pop();
}

// Run has no wheel of its own to report.
ScreenID SpinItemGamePopup::GetScreenID() {
  return GameData::I().GameMode() == ModeGameType::RunRun ? ScreenID::BattleHome : CurrentModeInfo().screen;
}

void SpinItemGamePopup::Track(ButtonID button) {
  TrackingManager::Instance().TrackButton(GetScreenID(), button);
}

}  // namespace nine
