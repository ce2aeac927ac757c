/*
 * Turns each tap on a cell and each change of page into a call to OnSkinclick, which stores the
 * selection, dresses the dancer and has CheckBtn work out the buttons, progress and price afresh.
 * A purchase changes the player's record first and shows it after: UnlockAndWear writes the
 * record, then ShowNewSkin celebrates, selects the hero and posts UpdateData for other screens.
 * The shared state is tab and selectedSkin. What is owned is read from GameData each time and not
 * kept here.
 */
#include "home/skins/skin_shop_popup.h"

#include <fmt/core.h>

#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "core/flow/purse.h"
#include "framework/ads/api.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

constexpr int kChoicePage = 0;
constexpr int kFullLaps = 2;  // Of the roulette, before the lap on which it stops.
constexpr float kStepSeconds = 0.1f;
constexpr Vec2 kFullBar{239, 34};
constexpr int kNotForVideos = -1;

const SkinShopConfig& Config() { return RemoteConfigHolder::Instance().skinshopConfig; }

bool IsOwned(int id) { return GameData::I().CheckSkinUnlock(id); }

// kNotForVideos if either the remote list or the record has no place for the skin.
int VideosNeeded(int id) {
  // CountVideo writes at this index with at(), which throws past the end, so a skin beyond the
  // recorded list must not be offered for videos.
  const bool isCounted = id < std::ssize(GameData::I().ListSkinProgress());
  return isCounted ? EntryOr(Config().skinProgress, id, kNotForVideos) : kNotForVideos;
}

int VideosWatched(int id) { return EntryOr(GameData::I().ListSkinProgress(), id); }

}  // namespace

void SkinShopPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("character", character);
  fields.Required("heroName", heroName);
  fields.Required("confetti", confetti);
  fields.Required("pages", pages);
  fields.Required("previousPageButton", previousPageButton);
  fields.Required("nextPageButton", nextPageButton);
  fields.Required("closeButton", closeButton);
  fields.Required("che", che);
  fields.Required("randomButton", randomButton);
  fields.Required("coinAdsButton", coinAdsButton);
  fields.Required("adsGetButton", adsGetButton);
  fields.Required("diamondButton", diamondButton);
  fields.Required("ownedNote", ownedNote);
  fields.Required("txtcoinreward", txtcoinreward);
  fields.Required("txtrandom", txtrandom);
  fields.Required("txtDiamond", txtDiamond);
  fields.Required("progressObject", progressObject);
  fields.Required("progressText", progressText);
  fields.Required("progressValue", progressValue);
}

void SkinShopPopup::Init(const InitParams&) {
  for (int page = 0; page < pages->Count(); ++page) {
    int place = 0;
    for (const Ref<ItemSkinUI>& cell : CellsOf(page)) cell->InitSkin(page, place++);
  }
  txtcoinreward->SetText(fmt::format("+{}", RemoteConfigHolder::Instance().gameConfig.coinGetInReward));
  txtDiamond->SetText(std::to_string(Config().diamondUnlockSkin));
  che->SetActive(false);
  confetti->SetActive(false);
  OnSkinclick(selectedSkin);
}

void SkinShopPopup::OnCreate() {
  RegisterListener(this, EventID::SkinClick, &SkinShopPopup::OnSkinclick);
  pages->selectionChanged.Connect(this, &SkinShopPopup::OpenTabClick);
  // tab moves only in OpenTabClick, when the list reports its new selection. CheckBtn disables the
  // arrows at either end, which keeps tab - 1 and tab + 1 within the pages.
  previousPageButton->OnClick(this, [this] { pages->Select(tab - 1); });
  nextPageButton->OnClick(this, [this] { pages->Select(tab + 1); });
  closeButton->OnClick(this, &SkinShopPopup::CloseClick);
  randomButton->OnClick(this, &SkinShopPopup::RandomClick);
  coinAdsButton->OnClick(this, &SkinShopPopup::CoinAdsClick);
  diamondButton->OnClick(this, &SkinShopPopup::UnlockWithDiamond);
  adsGetButton->OnClick(this, &SkinShopPopup::UnlockWithAds);
}

SkinShopPopup::Cells SkinShopPopup::CellsOf(int page) const {
  return pages->Item(page).GetAllBelow<ItemSkinUI>();
}

SkinShopPopup::Cells SkinShopPopup::SkinCanRandom() const {
  Cells locked;
  for (const Ref<ItemSkinUI>& cell : CellsOf(tab)) {
    const auto sellsTheSame = [&](const Ref<ItemSkinUI>& other) { return other->IdSkin() == cell->IdSkin(); };
    // A skin on two cells enters the draw once: with cells for 4, 4 and 7, all locked, the result
    // holds the first 4 and the 7.
    if (!IsOwned(cell->IdSkin()) && std::ranges::none_of(locked, sellsTheSame)) locked.push_back(cell);
  }
  return locked;
}

void SkinShopPopup::OpenTabClick(int page) {
  tab = page;
  // front() needs at least one cell on every page after the first.
  OnSkinclick(tab == kChoicePage ? 0 : CellsOf(tab).front()->IdSkin());
}

void SkinShopPopup::OnSkinclick(int id) {
  selectedSkin = id;
  for (const Ref<ItemSkinUI>& cell : pages->node->GetAllBelow<ItemSkinUI>()) cell->CheckSllectSkin(id);
  character->Wear(id);
  heroName->SetText(std::string(HeroOf(id).name));
  CheckBtn();
}

void SkinShopPopup::CheckBtn() {
  const bool isRoulette = tab != kChoicePage;
  const bool isForSale = !isRoulette && !IsOwned(selectedSkin);
  const bool isForVideos = isForSale && VideosNeeded(selectedSkin) >= 0;
  randomButton->node->SetActive(isRoulette && !SkinCanRandom().empty());
  coinAdsButton->node->SetActive(isRoulette);
  ownedNote->SetActive(!isRoulette && !isForSale);
  diamondButton->node->SetActive(isForSale);
  adsGetButton->node->SetActive(isForVideos);
  previousPageButton->SetInteractable(tab > 0);
  nextPageButton->SetInteractable(tab < pages->Count() - 1);
  UpdateProgress(isForVideos, VideosWatched(selectedSkin), VideosNeeded(selectedSkin));
  UpdateRoulettePrice();
}

void SkinShopPopup::UpdateRoulettePrice() {
  // The number of listed skins already owned is the index into the prices: with prices 100, 200
  // and 300 and one skin owned, the next roll costs 200.
  const int owned = int(std::ranges::count_if(Config().listTotalSkin, IsOwned));
  coinRandom = EntryOr(Config().listPirceRandom, owned, coinRandom);
  txtrandom->SetText(std::to_string(coinRandom));
}

void SkinShopPopup::UpdateProgress(bool shown, int current, int needed) {
  progressObject->SetActive(shown);
  if (!shown) return;
  progressText->SetText(fmt::format("{}/{}", current, needed));
  // A need of 0 counts as full and avoids a division by zero. With 3 of 4 videos the fill is 0.75,
  // so the bar is 179.25 wide. The clamp holds it at 239 if the count is above the need.
  const float fill = needed > 0 ? Clamp01(float(current) / float(needed)) : 1;
  progressValue->GetBox().SetSize({kFullBar.x * fill, kFullBar.y});
}

void SkinShopPopup::UnlockWithDiamond() {
  const int id = selectedSkin;
  const auto wear = [id] { UnlockAndWear(id); };
  if (ChargeOrOfferTopUp(Currency::Diamond, Config().diamondUnlockSkin, HeroOf(id).name, wear))
    ShowNewSkin(id);
}

void SkinShopPopup::UnlockWithAds() {
  // The id is taken at the tap, so the video counts for that skin even if the selection has
  // changed by the time it ends.
  const auto onVideo = [this, id = selectedSkin](bool watched) {
    if (watched) CountVideo(id);
  };
  API::Instance().ShowReward({this, onVideo}, RewardPlaceID::UnlockSkinShop);
}

void SkinShopPopup::CountVideo(int id) {
  // With 3 needed and 2 watched, this raises the count to 3 and the second test lets the unlock
  // through. A full count is not raised further, and a need of 0 unlocks on the first video.
  if (VideosWatched(id) < VideosNeeded(id)) {
    std::vector<int> progress = GameData::I().ListSkinProgress();
    ++progress.at(size_t(id));
    GameData::I().SetListSkinProgress(std::move(progress));
  }
  if (VideosWatched(id) < VideosNeeded(id)) return CheckBtn();
  UnlockAndWear(id);
  ShowNewSkin(id);
}

void SkinShopPopup::CoinAdsClick() {
  const auto onVideo = [this](bool watched) {
    if (watched) PayVideoCoins(this);
  };
  API::Instance().ShowReward({this, onVideo}, RewardPlaceID::GetcoinInShopSkin);
}

// The hero is the player's from the moment it is paid for. The walk only reveals which.
void SkinShopPopup::RandomClick() {
  // Taken before the charge, because the unlock would drop the won skin from SkinCanRandom and the
  // walk could not end on it.
  const Cells candidates = SkinCanRandom();
  if (candidates.empty()) return;
  const Ref<ItemSkinUI> target = Utils::GetRandom(candidates);
  const auto wear = [target] { UnlockAndWear(target->IdSkin()); };
  if (!ChargeOrOfferTopUp(Currency::Coin, coinRandom, "A roll", wear)) return;
  PostEvent(this, EventID::UpdateData);
  RandomSkin(candidates, target);
}

Routine SkinShopPopup::RandomSkin(Cells candidates, Ref<ItemSkinUI> target) {
  che->SetActive(true);
  const size_t place = size_t(std::ranges::find(candidates, target) - candidates.begin());
  // The last tick falls one cell short of the target, which ShowNewSkin then selects. With 5
  // candidates and the target at place 2 there are 12 steps, the last on place 1, in about 1.2
  // seconds. A lone candidate ticks once.
  const size_t steps = candidates.size() == 1 ? 1 : kFullLaps * candidates.size() + place;
  for (size_t step = 0; step < steps; ++step) {
    candidates[step % candidates.size()]->Tick();
    co_await Seconds(kStepSeconds);
  }
  ShowNewSkin(target->IdSkin());
  che->SetActive(false);
}

void SkinShopPopup::ShowNewSkin(int id) {
  Shot("SuccessMarbles");
  Shot("YeahMarbles");
  // Switched off first, so that confetti still showing from an earlier purchase starts again.
  confetti->SetActive(false);
  confetti->SetActive(true);
  OnSkinclick(id);
  PostEvent(this, EventID::UpdateData);
}

void SkinShopPopup::CloseClick() { CloseAnimated(); }

}  // namespace nine
