/*
 * Offers a skin or coins for a video. CheckEnable draws the prize into idSkinReward, and whether
 * that is empty steers what follows: the panel shown, the ad placement and what OnVideo pays.
 * Refusal, GiveSkin and GiveCoins all end in NoThanksButtonClick, which pops the popup. RanDomSkin
 * stands apart and just loops two animations.
 */
#include "home/skins/new_skin_popup.h"

#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "framework/ads/api.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

constexpr float kNoThanksDelaySeconds = 3;
constexpr float kCheerSeconds = 1;
constexpr int kBonusDiamonds = 1;  // On top of the one that every video earns.

// The locked skins of the shop's roulette pages. One that is on two pages is listed twice.
std::vector<int> GetSkinAvailable() {
  std::vector<int> available;
  const auto& pages = RemoteConfigHolder::Instance().skinshopConfig.listSkinRandompage;
  // Page 0 is left out, so a locked skin listed there alone is not offered.
  for (size_t page = 1; page < pages.size(); ++page) {
    for (const int id : pages[page]) {
      if (!GameData::I().CheckSkinUnlock(id)) available.push_back(id);
    }
  }
  return available;
}

int CoinReward() { return RemoteConfigHolder::Instance().gameConfig.coinCollectNewSkin; }

}  // namespace

void NewSkinPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("character", character);
  fields.Required("heroName", heroName);
  fields.Required("coinRewardValueText", coinRewardValueText);
  fields.Required("getButton", getButton);
  fields.Required("noThanksButton", noThanksButton);
  fields.Required("getCoinObj", getCoinObj);
  fields.Required("getSkinObj", getSkinObj);
}

void NewSkinPopup::OnCreate() {
  getButton->OnClick(this, &NewSkinPopup::GetAdsButtonClick);
  noThanksButton->OnClick(this, &NewSkinPopup::NoThanksButtonClick);
}

void NewSkinPopup::CheckEnable() {
  const std::vector<int> available = GetSkinAvailable();
  // Clears the last draw, so that an Init with nothing left to unlock falls back to coins instead
  // of offering an old skin.
  idSkinReward.reset();
  if (!available.empty()) {
    idSkinReward = Utils::GetRandom(available);
    character->Wear(*idSkinReward);
    heroName->SetText(std::string(HeroOf(*idSkinReward).name));
  }
  getSkinObj->SetActive(idSkinReward.has_value());
  getCoinObj->SetActive(!idSkinReward);
  coinRewardValueText->SetText(std::to_string(CoinReward()));
  getButton->node->SetActive(true);
  DelayShowNothanks();
}

Routine NewSkinPopup::DelayShowNothanks() {
  // Hidden first, then shown after the wait, unless a watched video has stopped this routine by
  // then.
  noThanksButton->node->SetActive(false);
  co_await Seconds(kNoThanksDelaySeconds);
  noThanksButton->node->SetActive(true);
}

void NewSkinPopup::GetAdsButtonClick() {
  API::Instance().ShowReward({this, &NewSkinPopup::OnVideo}, idSkinReward
                                                                 ? RewardPlaceID::GetSkinProgressWin
                                                                 : RewardPlaceID::GetCoinProgressWin);
}

void NewSkinPopup::OnVideo(bool watched) {
  // An unwatched video changes nothing: the offer stays open, and the player may try again or
  // refuse.
  if (!watched) return;
  // Ends the wait in DelayShowNothanks, which could otherwise bring the refusal button back while
  // the prize is being given. It has to come before GiveSkin, a routine that it would stop as
  // well.
  StopRoutines();
  getButton->node->SetActive(false);
  noThanksButton->node->SetActive(false);
  if (!idSkinReward) return GiveCoins();
  GiveSkin(*idSkinReward);
}

Routine NewSkinPopup::GiveSkin(int id) {
  // The diamond, the unlock and the selection share one save, so a game killed midway can't keep
  // just a part of them.
  GameData::I().SaveTogether([id] {
    GameData::I().AddDiamond(kBonusDiamonds);
    GameData::I().UnlockSkin(id);
    GameData::I().SetSkinSelectedID(id);
  });
  Shot("YeahMarbles");
  PostEvent(this, EventID::UpdateData);
  co_await Seconds(kCheerSeconds);
  NoThanksButtonClick();
}

void NewSkinPopup::GiveCoins() {
  GameData::I().SaveTogether([] {
    GameData::I().AddDiamond(kBonusDiamonds);
    GameData::I().AddCoin(CoinReward());
  });
  PostEvent(this, EventID::UpdateData);
  NoThanksButtonClick();
}

void NewSkinPopup::NoThanksButtonClick() {
  PostEvent(this, EventID::CloseOtherPopupOnWin);
  Pop();
}

void RanDomSkin::Describe(Fields& fields) {
  fields.Required("ske1", ske1);
  fields.Required("ske2", ske2);
}

void RanDomSkin::OnEnable() {
  ske1->Play("UI_2", {.loop = true});
  ske2->Play("UI_1", {.loop = true});
}

}  // namespace nine
