/*
 * Fills its two labels from the remote gift record when created, and on the claim press reads that
 * record again, pays the amounts, closes the popup and tells listeners to redraw.
 */
#include "home/piggy_bank/free_gift_popup.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"

namespace nine {

void FreeGiftPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("txtcoin", txtcoin);
  fields.Required("txtDiamond", txtDiamond);
  fields.Required("claimButton", claimButton);
}

void FreeGiftPopup::OnCreate() {
  const PredictionChurn& gift = RemoteConfigHolder::Instance().predictionChurn;
  txtcoin->SetText(fmt::format("+{}", gift.moneyCount));
  txtDiamond->SetText(fmt::format("+{}", gift.diamondCount));
  claimButton->OnClick(this, &FreeGiftPopup::Claim);
}

void FreeGiftPopup::Claim() {
  const PredictionChurn& gift = RemoteConfigHolder::Instance().predictionChurn;
  // Coins, diamonds and the claimed flag go into one save, so a game killed here can't keep the
  // gift without the flag that marks it as taken.
  GameData::I().SaveTogether([&] {
    GameData::I().AddCoin(gift.moneyCount);
    GameData::I().AddDiamond(gift.diamondCount);
    GameData::I().SetGotFreeGift(true);
  });
  TrackingManager::Instance().TrackEvent("got_free_gift");
  Shot("CollectCoin");
  Pop();
  PostEvent(this, EventID::UpdateData);
}

}  // namespace nine
