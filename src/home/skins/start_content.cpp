/*
 * Shows a hero with its offers, keeping apart the one on the stand (skinID) and the record's
 * selection (selectedID). SetSkin is the one way onto the stand, and it refreshes the offers too.
 * Buying with currency or by watching enough videos goes through UnlockAndWear to Celebrate, whose
 * UpdateData comes back to FollowRecord while the panel is enabled. That puts a new selection on
 * the stand or, if the selection has not changed, just refreshes the offers.
 */
#include "home/skins/start_content.h"

#include <fmt/core.h>

#include "core/characters/character_state.h"
#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/purse.h"
#include "engine/device/device.h"
#include "framework/ads/api.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/utils/utils.h"
#include "home/skins/wardrobe.h"

namespace nine {
namespace {

constexpr int kNotForSale = -1;  // A remote price list may be too short.
constexpr bool kIsSelectModeSetting = true;

int PriceOf(int id, Currency currency) {
  const DiamondSkin& prices = RemoteConfigHolder::Instance().diamondSkin;
  return EntryOr(currency == Currency::Coin ? prices.coinSkinPrices : prices.diamondSkinPrices, id,
                 kNotForSale);
}

int VideosNeeded(int id) {
  return EntryOr(RemoteConfigHolder::Instance().diamondSkin.adsSkinPrices, id, kNotForSale);
}

// Videos watched for a hero on this panel. The shop keeps a count of its own.
std::string ProgressKey(int id) { return fmt::format("SkinProgress{}", id); }
int GetSkinProgress(int id) { return Preferences().GetInt(ProgressKey(id)); }
void SetSkinProgress(int id) {
  // Adding 1LL makes the sum 64 bits wide, so a count at the top of int stays there and does not
  // overflow.
  Preferences().SetInt(ProgressKey(id), SaturateToInt(GetSkinProgress(id) + 1LL));
}

void OnSettingClick() { CanvasManager::Push(GlobalUIInfo::SettingPopup, {kIsSelectModeSetting}); }
void OnSkinClick() { CanvasManager::Push(GlobalUIInfo::SkinPopup); }
void OnSpinClick() { CanvasManager::Push(GlobalUIInfo::SpinPopup); }
void OnDecorClick() { CanvasManager::Push(GlobalUIInfo::DecorPopup); }

}  // namespace

void StartContent::Describe(Fields& fields) {
  fields.Required("animStartGame", animStartGame);
  fields.Required("skeletonGraphic", skeletonGraphic);
  fields.Required("heroName", heroName);
  fields.Required("settingBtn", settingBtn);
  fields.Required("spinButton", spinButton);
  fields.Required("skinButton", skinButton);
  fields.Required("decorButton", decorButton);
  fields.Required("buySkinDiamondBtn", buySkinDiamondBtn);
  fields.Required("buySkinCoinBtn", buySkinCoinBtn);
  fields.Required("buySkinAdsBtn", buySkinAdsBtn);
  fields.Required("diamondText", diamondText);
  fields.Required("coinText", coinText);
  fields.Required("skinProgress", skinProgress);
  fields.Optional("skinAdsList", skinAdsList);
}

void StartContent::SetSkin(int id) {
  skinID = id;
  // An id that HeroIndex maps to another one is kept in skinID but neither dressed nor selected,
  // and ShowOffers then hides all three buy buttons.
  if (id == HeroIndex(id)) {
    if (GameData::I().CheckSkinUnlock(id)) GameData::I().SetSkinSelectedID(id);
    DressAsHero(*skeletonGraphic, id);
    heroName->SetText(std::string(HeroOf(id).name));
  }
  // Read after the selection above, so that FollowRecord compares with the new value. For a locked
  // hero 5 with 2 selected this stays 2, and a later UpdateData does not take 5 off the stand.
  selectedID = GameData::I().SkinSelectedID();
  ShowOffers();
  SetAnimIdle();
  skeletonGraphic->node->Punch(0.08f);
}

void StartContent::OnSelectModeClick() { CanvasManager::Push(GlobalUIInfo::SelectModePopup); }

void StartContent::OnStart() {
  settingBtn->OnClick(this, OnSettingClick);
  skinButton->OnClick(this, OnSkinClick);
  spinButton->OnClick(this, OnSpinClick);
  decorButton->OnClick(this, OnDecorClick);
  buySkinDiamondBtn->OnClick(this, &StartContent::BuyDiamondSkin);
  buySkinCoinBtn->OnClick(this, &StartContent::BuyCoinSkin);
  buySkinAdsBtn->OnClick(this, &StartContent::BuyAdsSkin);
  animStartGame->OnEvent("StartPlay", this, &StartContent::StartPlay);
}

void StartContent::OnEnable() {
  // The panel does not listen while it is disabled, so reading the selection here catches up with
  // changes made meanwhile.
  SetSkin(GameData::I().SkinSelectedID());
  RegisterListener(this, EventID::UpdateData, &StartContent::FollowRecord);
}

void StartContent::OnDisable() { RemoveListener(this, EventID::UpdateData); }

void StartContent::StartPlay() { PostEvent(this, EventID::StartGame); }

void StartContent::SetAnimIdle() {
  skeletonGraphic->Play(Utils::GetRandom(CharacterState::Idle), {.loop = true});
}

void StartContent::FollowRecord() {
  const int selected = GameData::I().SkinSelectedID();
  selected == selectedID ? ShowOffers() : SetSkin(selected);
}

void StartContent::ShowOffers() {
  const bool isLocked = skinID == HeroIndex(skinID) && !GameData::I().CheckSkinUnlock(skinID);
  // Three things must hold: the remote switch is on, the hero is in this panel's list and a number
  // of videos is set. If one fails, the hero can be sold for coins instead.
  const bool sellsForVideos = RemoteConfigHolder::Instance().gameConfig.useAdsSkin &&
                              std::ranges::count(skinAdsList, skinID) > 0 && VideosNeeded(skinID) >= 0;
  const int diamonds = PriceOf(skinID, Currency::Diamond);
  const int coins = PriceOf(skinID, Currency::Coin);

  buySkinDiamondBtn->node->SetActive(isLocked && diamonds >= 0);
  buySkinCoinBtn->node->SetActive(isLocked && !sellsForVideos && coins >= 0);
  buySkinAdsBtn->node->SetActive(isLocked && sellsForVideos);
  diamondText->SetText(std::to_string(diamonds));
  coinText->SetText(std::to_string(coins));
  skinProgress->SetText(fmt::format("{}/{}", GetSkinProgress(skinID), VideosNeeded(skinID)));
}

void StartContent::BuySkin(Currency currency) {
  const auto wear = [this] { UnlockAndWear(skinID); };
  if (ChargeOrOfferTopUp(currency, PriceOf(skinID, currency), HeroOf(skinID).name, wear)) Celebrate();
}

void StartContent::BuyAdsSkin() {
  // Holds the id from the tap, so the count goes to that hero whatever skinID is when the video
  // ends.
  const auto onVideo = [this, id = skinID](bool watched) {
    if (watched) CountVideo(id);
  };
  API::Instance().ShowReward({this, onVideo}, RewardPlaceID::UnlockSkinShop);
}

void StartContent::CountVideo(int id) {
  // Counted before the test: with 2 videos needed, the first leaves 1 and only refreshes the
  // offers, while the second reaches 2 and unlocks.
  SetSkinProgress(id);
  if (GetSkinProgress(id) < VideosNeeded(id)) return ShowOffers();
  UnlockAndWear(id);
  Celebrate();
}

void StartContent::Celebrate() {
  // Goes out before the dance, because FollowRecord may answer with SetSkin, whose idle would
  // otherwise replace it.
  PostEvent(this, EventID::UpdateData);
  Shot("YeahMarbles");
  skeletonGraphic->Flash();
  // Plays without a loop, and the idle queued behind it then takes over.
  skeletonGraphic->Play(Utils::GetRandom(CharacterState::Dances));
  skeletonGraphic->Queue(Utils::GetRandom(CharacterState::Idle), {.loop = true});
}

void HomeSetting::SettingClick() { UIManager::Instance().ShowPage("SettingPage"); }

}  // namespace nine
