/*
 * Charges for purchases and pays out coins through the shared player record. A charge and its
 * delivery run inside one SaveTogether, and the outcome is carried out of it in isPaid, which
 * decides whether the top-up opens.
 */
#include "core/flow/purse.h"

#include <string>

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/toast_mgr.h"

namespace nine {
namespace {

// What the top-up says of a purchase that the player is short for.
std::string ShortOf(Currency currency, int price, std::string_view what) {
  const bool isMoney = currency == Currency::Coin;
  const int held = isMoney ? GameData::I().Coin() : GameData::I().Diamond();
  const char* unit = isMoney ? (price == 1 ? "coin" : "coins") : (price == 1 ? "diamond" : "diamonds");
  // A price of 1 takes the singular: one coin for a "Hat", with none held, reads "Hat costs 1
  // coin. You have 0."
  return fmt::format("{} costs {} {}. You have {}.", what, price, unit, held);
}

}  // namespace

bool ChargeOrOfferTopUp(Currency currency, int price, std::string_view what,
                        const std::function<void()>& deliver) {
  const bool isMoney = currency == Currency::Coin;
  bool isPaid = false;
  GameData::I().SaveTogether([&] {
    isPaid = isMoney ? GameData::I().SpendCoin(price) : GameData::I().SpendDiamond(price);
    if (isPaid) deliver();
  });
  if (!isPaid)
    CanvasManager::Push(GlobalUIInfo::NotEnoughCoinPopup, {isMoney, ShortOf(currency, price, what)});
  return isPaid;
}

void GiveCoins(int64_t coins) {
  GameData::I().AddCoin(coins);
  ToastMgr::Show(fmt::format("You got {} coins", coins));
}

void PayVideoCoins(Component* sender) {
  GiveCoins(RemoteConfigHolder::Instance().gameConfig.coinGetInReward);
  // Posted after the coins are added, so that listeners reading the record find the new total.
  PostEvent(sender, EventID::UpdateData);
}

}  // namespace nine
