/*
 * Shows how full the bank is and, at a fill of 1 or more, lets the player empty it. A press on
 * btnGet or a watched video leads to Break, which moves the coins from the saved bank into a debt
 * held by the flight, then starts CoinMoves. From then on the display runs on coinsShown, which
 * drops by share with each landing until the popup closes itself.
 */
#include "home/piggy_bank/piggy_popup.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "framework/ads/api.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"

namespace nine {
namespace {

constexpr int kFlyingCoins = 10;
constexpr int kVideoMultiplier = 2;
constexpr float kShakeSeconds = 1;
constexpr float kLingerSeconds = 0.25f;

const RemoteGameConfig& Config() { return RemoteConfigHolder::Instance().gameConfig; }

}  // namespace

void PiggyPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("pig", pig);
  fields.Required("slider", slider);
  fields.Required("txtvalue", txtvalue);
  fields.Required("txtx2", txtx2);
  fields.Required("btnAds", btnAds);
  fields.Required("btnGetMore", btnGetMore);
  fields.Required("btnGet", btnGet);
  fields.Required("flight", flight);
  fields.Required("coinStartPos", coinStartPos);
  fields.Required("coinTargetPos", coinTargetPos);
}

void PiggyPopup::OnCreate() {
  btnGetMore->OnClick(this, &PiggyPopup::Pop);
  btnGet->OnClick(this, [this] { Break(1); });
  btnAds->OnClick(this, [this] {
    API::Instance().ShowReward({this, &PiggyPopup::OnDoubleVideo}, RewardPlaceID::X2CoinPig);
  });
  flight->landed.Connect(this, [this](Currency) { ShowBank(coinsShown - share); });
}

void PiggyPopup::OnEnable() {
  const int coins = GameData::I().CoinPig();
  const bool isFull = Config().PiggyFill(coins) >= 1;
  ShowBank(coins);
  btnGetMore->node->SetActive(!isFull);
  btnGet->node->SetActive(isFull);
  btnAds->node->SetActive(isFull);
  // Widened before doubling, so a large bank can't overflow int.
  txtx2->SetText(fmt::format("+{}", int64_t(coins) * kVideoMultiplier));
  pig->Play(isFull ? "full" : "home", {.loop = true});
}

void PiggyPopup::ShowBank(int64_t coins) {
  // A doubled share drains the display twice as fast: a bank of 1000 gives shares of 200, so the
  // text reaches 0 after five landings and the clamp holds it there for the rest.
  coinsShown = std::max<int64_t>(coins, 0);
  txtvalue->SetText(fmt::format("{}/{}", coinsShown, Config().maxCoinPig));
  slider->SetFill(Config().PiggyFill(int(coinsShown)));
}

void PiggyPopup::OnDoubleVideo(bool watched) {
  if (watched) Break(kVideoMultiplier);
}

// The bank is emptied and the debt noted in one save, so however the show ends, even with the game killed,
// the coins are paid once.
void PiggyPopup::Break(int multiplier) {
  btnGet->node->SetActive(false);
  btnAds->node->SetActive(false);
  // Read before the save empties the bank. The division rounds down and the debt is built from the
  // rounded share, so it equals what the ten icons carry: 1234 gives 123 each and 1230 owed.
  share = int64_t(GameData::I().CoinPig()) * multiplier / kFlyingCoins;
  GameData::I().SaveTogether([this] {
    GameData::I().SetCoinPig(0);
    flight->Owe(Currency::Coin, share * kFlyingCoins);
  });
  PostEvent(this, EventID::UpdateData);
  CoinMoves();
}

Routine PiggyPopup::CoinMoves() {
  pig->Play("shake", {.loop = true});
  co_await Seconds(kShakeSeconds);
  co_await flight->Launch({.icons = kFlyingCoins, .worth = share, .from = coinStartPos, .to = coinTargetPos});
  co_await Seconds(kLingerSeconds);
  Pop();
}

}  // namespace nine
