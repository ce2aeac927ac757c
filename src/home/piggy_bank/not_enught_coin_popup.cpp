/*
 * Offers coins or diamonds in return for a rewarded video. Init picks which half is shown and
 * fills the texts, OnCreate ties each video button to its own callback, and the callback pays only
 * if the video was watched. Coins go through the shared PayVideoCoins, while diamonds are added
 * here. The diamond amount is read from the remote config for the label and again for the payment.
 */
#include "home/piggy_bank/not_enught_coin_popup.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "core/flow/purse.h"
#include "framework/ads/api.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/toast_mgr.h"

namespace nine {

void NotEnughtCoinPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("moneyContent", moneyContent);
  fields.Required("diamondContent", diamondContent);
  fields.Required("txtcoin", txtcoin);
  fields.Required("txtDiamond", txtDiamond);
  fields.Required("shortText", shortText);
  fields.Required("closeButton", closeButton);
  fields.Required("outsideCloseButton", outsideCloseButton);
  fields.Required("getMoneyBtn", getMoneyBtn);
  fields.Required("getDiamondBtn", getDiamondBtn);
}

void NotEnughtCoinPopup::Init(const InitParams& params) {
  // With no parameters the popup offers coins, and with no second one, or an empty one, the cost
  // label stays hidden.
  const bool isMoney = params.At(0, true);
  moneyContent->SetActive(isMoney);
  diamondContent->SetActive(!isMoney);
  const std::string shortOf = params.At(1, std::string());
  shortText->SetText(shortOf);
  shortText->node->SetActive(!shortOf.empty());

  const RemoteGameConfig& config = RemoteConfigHolder::Instance().gameConfig;
  txtcoin->SetText(fmt::format("+{}", config.coinGetInReward));
  txtDiamond->SetText(fmt::format("+{}", config.diamondGetInReward));
}

void NotEnughtCoinPopup::OnCreate() {
  closeButton->OnClick(this, &NotEnughtCoinPopup::Pop);
  outsideCloseButton->OnClick(this, &NotEnughtCoinPopup::Pop);
  getMoneyBtn->OnClick(this, [this] {
    API::Instance().ShowReward({this, &NotEnughtCoinPopup::OnCoinVideo}, RewardPlaceID::GetCoinAds);
  });
  getDiamondBtn->OnClick(this, [this] {
    API::Instance().ShowReward({this, &NotEnughtCoinPopup::OnDiamondVideo}, RewardPlaceID::GetDiamiondAds);
  });
}

void NotEnughtCoinPopup::OnCoinVideo(bool watched) {
  if (watched) PayVideoCoins(this);
}

void NotEnughtCoinPopup::OnDiamondVideo(bool watched) {
  if (!watched) return;
  const int64_t diamonds = RemoteConfigHolder::Instance().gameConfig.diamondGetInReward;
  GameData::I().AddDiamond(diamonds);
  PostEvent(this, EventID::UpdateData);
  // The toast counts the video's own diamond, which isn't added here: a configured 5 adds 5 and
  // shows 6.
  ToastMgr::Show(fmt::format("You got {} diamonds", diamonds + 1));  // Every video earns one of its own.
}

}  // namespace nine
