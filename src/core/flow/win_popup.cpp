/*
 * Pays out a win and leads the player through the screen that shows it. OnEnable fixes the amounts
 * first: in one save, GrantPrize owes the prize to the flight and CompleteLevel moves the level
 * on. CheckUiOnGameWin then plays the steps in turn: a daily reward if due, the skin bar, the skin
 * offer, the coins and diamonds, and last the decline button. The choice field guards both
 * buttons, so only one outcome is taken, and IsInFront holds the routines back while another popup
 * or a video is up. Either outcome ends in Leave.
 */
#include "core/flow/win_popup.h"

#include <utility>

#include <fmt/core.h>

#include "core/characters/character_state.h"
#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "core/flow/daily_reward_due.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/level_manager.h"
#include "core/level/level_progress.h"
#include "core/level/mode_table.h"
#include "engine/device/device.h"
#include "framework/ads/api.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/canvas_manager.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

constexpr int kLevelCoins = 100;
constexpr int kDeclineCoins = 100;
// What is owed and what is launched are both reckoned from this count, so the two must go on
// sharing it.
constexpr int kCoinsInFlight = 10;

constexpr float kGlassPointerSpeed = 6;
constexpr float kCandyPointerSpeed = 5;

// On the name plate, beside a rank and alone.
constexpr Vec2 kTagBesideRank{192, -33};
constexpr Vec2 kTagAlone{280, -33};

// Real seconds.
constexpr float kOpeningSeconds = 0.25f;
constexpr float kSecondsBeforeFlight = 1.25f;
constexpr float kSecondsBeforeSkinOffer = 0.25f;
constexpr float kBonusCoinInterval = 0.08f;
constexpr float kSecondsAfterBonus = 1.5f;

std::string Plus(int amount) { return fmt::format("+{}", amount); }

// A prize is paid in equal coins, and what does not divide among them is dropped.
int WorthOfEachCoin(int prize) { return prize / kCoinsInFlight; }

void FillPiggyBank(int coins) {
  const int held = GameData::I().CoinPig();
  const int cap = RemoteConfigHolder::Instance().gameConfig.maxCoinPig;
  // Added in 64 bits, so a large prize cannot overflow before the cap is applied. With 950 held, a
  // cap of 1000 and 155 coins won, the bank ends at 1000. One already at or above the cap is left
  // as it is.
  if (held < cap) GameData::I().SetCoinPig(int(std::min<int64_t>(int64_t(held) + coins, cap)));
}

// Asked after CompleteLevel has run, so the win on show is taken into account.
bool HasWonTwiceInAnyMode() {
  for (int mode = 0; mode < int(kModeCount); ++mode) {
    if (GameData::I().Level(ModeGameType(mode)) > 1) return true;
  }
  return false;
}

}  // namespace

void WinPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("content", content);
  fields.Required("hero", hero);
  fields.Required("playerTag", playerTag);
  fields.Required("flag", flag);
  fields.Required("listflag", listflag);
  fields.Required("txtindex", txtindex);
  fields.Required("txtrank", txtrank);
  fields.Required("txtReward", txtReward);
  fields.Required("txtRewardDiamond", txtRewardDiamond);
  fields.Required("multiplierBar", multiplierBar);
  fields.Required("skinProgressBar", skinProgressBar);
  fields.Required("x2Btn", x2Btn);
  fields.Required("x2RewardTxt", x2RewardTxt);
  fields.Required("x2RewardDiamondTxt", x2RewardDiamondTxt);
  fields.Required("loseItBtn", loseItBtn);
  fields.Required("flight", flight);
  fields.Required("coinStartPos", coinStartPos);
  fields.Required("coinX2StartPos", coinX2StartPos);
  fields.Required("coinTargetPos", coinTargetPos);
  fields.Required("diamondStartPos", diamondStartPos);
  fields.Required("diamondX2StartPos", diamondX2StartPos);
  fields.Required("diamondTargetPos", diamondTargetPos);
}

void WinPopup::OnEnable() {
  // Kept for as long as the popup is open, so the pointer speed and both advert places belong to
  // the mode that was won.
  mode = GameData::I().GameMode();
  choice = Choice::Open;
  Time().SetScale(1);
  // Each write of the preferences waits for the disk, so what the opening changes in them is written once.
  Preferences().Together([this] {
    TimePlayTracking::Instance().StopCountingPlayMode();
    // A copy's first opening counts the win towards asking for a review.
    if (!std::exchange(reviewRequested, true)) API::Instance().RequestReview();
    API::Instance().HideBanner();

    LoadRank();
    DressAsPlayer(*hero);
    hero->Play(Utils::GetRandom(CharacterState::Dances), {.loop = true});
    // A kill at any moment finds the level moved on with its prize, or neither.
    GameData::I().SaveTogether([this] {
      GrantPrize();
      CompleteLevel(mode);
    });
  });
  // Posted after the save, so that listeners find the level already moved on.
  PostEvent(this, EventID::UpdateData);

  // Modes other than these two keep the speed the bar already has.
  if (mode == ModeGameType::GlassBridge) multiplierBar->timeMove = kGlassPointerSpeed;
  if (mode == ModeGameType::DalgonaCandy) multiplierBar->timeMove = kCandyPointerSpeed;
  multipleDiamond = RemoteConfigHolder::Instance().gameConfig.multipleDiamondWin;
  // Needs the amounts from GrantPrize and the diamond setting just read.
  ShowBonus();
  loseItBtn->node->SetActive(false);

  CheckUiOnGameWin();
  Shot("Victory");
}

void WinPopup::OnStart() {
  x2Btn->OnClick(this, &WinPopup::X2Click);
  loseItBtn->OnClick(this, &WinPopup::LoseItClick);
  // Brings back the content that MakeWayFor hid.
  RegisterListener(this, EventID::CloseOtherPopupOnWin, [this] { content->SetActive(true); });
}

void WinPopup::OnUpdate() {
  // A button clicks only as it is let go, by when the pointer would have left the zone that was aimed at.
  if (choice != Choice::Open || x2Btn->IsHeld()) return;
  multiplierBar->Sweep(Time().Delta());
  // Worked out again with each move, so the amount on the button is the one a click takes.
  ShowBonus();
}

void WinPopup::LoadRank() {
  txtindex->SetText(GameData::I().NumberIndexPlayer());
  flag->SetSprite(listflag.at(size_t(GameData::I().IndexFlag())));

  // Without a level, or without a rank in it, the rank label is hidden and the name tag moves to
  // its place alone.
  const Ref<LevelManager> level = LevelManager::Current();
  const std::optional<LevelManager::Rank> rank = level ? level->PlayerRank() : std::nullopt;
  playerTag->SetLocalPosition(rank ? kTagBesideRank : kTagAlone);
  txtrank->node->SetActive(rank.has_value());
  if (rank) txtrank->SetText(fmt::format("{0}/{1}", rank->rankPlayer, rank->totalPlayer));
}

int WinPopup::GetDiamondWin() const {
  const Ref<LevelManager> level = LevelManager::Current();
  return level ? level->DiamondCollect() : 1;
}

void WinPopup::GrantPrize() {
  const Ref<LevelManager> level = LevelManager::Current();
  // Whatever a mode reports, the prize fits an int and is never below the level's own.
  coinWin = SaturateToInt(kLevelCoins + int64_t(level ? std::max(level->CoinCollect(), 0) : 0));
  diamondWin = GetDiamondWin();
  txtReward->SetText(Plus(coinWin));
  txtRewardDiamond->SetText(Plus(diamondWin));

  // A prize of 155 owes 15 * 10 = 150, the same ten coins of 15 that CoinMoves launches.
  flight->Owe(Currency::Coin, WorthOfEachCoin(coinWin) * kCoinsInFlight);
  // However many were collected, only the bonus pays more than one.
  flight->Owe(Currency::Diamond, std::min(diamondWin, 1));
  FillPiggyBank(coinWin);
  isSkinOfferDue = skinProgressBar->CheckSkinCompleteProgress();
}

void WinPopup::ShowBonus() {
  const int multiplier = multiplierBar->ValueCoinGet();
  // Widened before multiplying, so a huge prize stops at the int limit and does not wrap. A prize
  // of 155 in the zone of 5 offers 775.
  coinWinCanGet = SaturateToInt(int64_t(coinWin) * multiplier);
  diamondWinCanGet = multipleDiamond ? SaturateToInt(int64_t(diamondWin) * multiplier) : 1;
  x2RewardTxt->SetText(Plus(coinWinCanGet));
  x2RewardDiamondTxt->SetText(Plus(diamondWinCanGet));
}

Routine WinPopup::CheckUiOnGameWin() {
  CheckShowDaily();
  co_await RealSeconds(kOpeningSeconds);
  // A daily reward pushed just above has to be closed before the bar starts to fill.
  co_await Until([this] { return IsInFront(); });

  const Routine filling = skinProgressBar->UpdatePercentFillSkinComplete();
  // The bar needs 0.5 + 1 = 1.5 seconds, so after 1.25 a plain win goes on to the coins while the
  // last of it fills. An offer waits for the full bar.
  co_await RealSeconds(kSecondsBeforeFlight);
  if (isSkinOfferDue) {
    co_await Until([filling] { return !filling.IsRunning(); });
    co_await DelayShowNewSkin();
  }
  // Holds the coins until the skin offer has been closed, or a bonus video started in the meantime
  // is over.
  co_await Until([this] { return IsInFront(); });
  CoinMoves();
}

void WinPopup::CheckShowDaily() {
  if (HasWonTwiceInAnyMode() && IsDailyRewardDue()) MakeWayFor(GlobalUIInfo::DailyRewardPopup);
}

Routine WinPopup::DelayShowNewSkin() {
  Shot("SuccessReward");
  co_await RealSeconds(kSecondsBeforeSkinOffer);
  co_await Until([this] { return IsInFront(); });
  skinProgressBar->Redeem();
  // Cleared together with the bar, which lets a waiting CoinMovesX2 go on once the offer is
  // closed.
  isSkinOfferDue = false;
  MakeWayFor(GlobalUIInfo::NewSkinPopup);
}

void WinPopup::MakeWayFor(std::string_view popup) {
  // Hidden only if the popup did open; otherwise nothing would be there to bring the content back.
  if (CanvasManager::Push(popup)) content->SetActive(false);
}

bool WinPopup::IsInFront() const {
  // A running video counts as being covered, even though this is still the top popup.
  return CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup).Get() == this && choice != Choice::Watching;
}

Routine WinPopup::CoinMoves() {
  Time().SetScale(1);
  co_await flight->Launch({.currency = Currency::Coin,
                           .icons = kCoinsInFlight,
                           .worth = WorthOfEachCoin(coinWin),
                           .from = coinStartPos,
                           .to = coinTargetPos});
  co_await flight->Launch(
      {.currency = Currency::Diamond, .icons = diamondWin, .from = diamondStartPos, .to = diamondTargetPos});
  // The button can appear while a video is up, but LoseItClick ignores it until the choice is open
  // again.
  ShowLoseIt();
}

// Unless the bonus has been taken, or the prize declined already.
void WinPopup::ShowLoseIt() { loseItBtn->node->SetActive(choice != Choice::Made); }

InterPlaceID WinPopup::GetWinPlace() const { return InfoOf(mode).winInterstitial; }

RewardPlaceID WinPopup::GetGameWinPlace() const { return InfoOf(mode).bonusVideo; }

void WinPopup::X2Click() {
  if (choice != Choice::Open) return;
  // Stops the pointer as well, since OnUpdate sweeps only while the choice is open, so the amounts
  // stay as they were at the click.
  choice = Choice::Watching;
  API::Instance().ShowReward({this, &WinPopup::OnBonusVideo}, GetGameWinPlace());
}

void WinPopup::OnBonusVideo(bool completed) {
  // An unfinished video reopens the choice: the pointer moves again and either button can be used.
  choice = completed ? Choice::Made : Choice::Open;
  if (!completed) return;

  x2Btn->SetInteractable(false);
  loseItBtn->node->SetActive(false);
  GameData::I().SaveTogether([this] {
    // Owed on top of the prize from GrantPrize. For 775 that is 77 * 10 = 770 more.
    flight->Owe(Currency::Coin, WorthOfEachCoin(coinWinCanGet) * kCoinsInFlight);
    flight->Owe(Currency::Diamond, diamondWinCanGet);
    // The bonus's own diamonds take the place of the one that every video pays.
    GameData::I().AddDiamond(-1);
  });
  CoinMovesX2();
}

Routine WinPopup::CoinMovesX2() {
  // The skin offer goes first, so bonus coins do not fly beneath it or ahead of it.
  co_await Until([this] { return !isSkinOfferDue && IsInFront(); });
  co_await flight->Launch({.currency = Currency::Coin,
                           .icons = kCoinsInFlight,
                           .worth = WorthOfEachCoin(coinWinCanGet),
                           .from = coinX2StartPos,
                           .to = coinTargetPos,
                           .interval = kBonusCoinInterval});
  co_await flight->Launch({.currency = Currency::Diamond,
                           .icons = diamondWinCanGet,
                           .from = diamondX2StartPos,
                           .to = diamondTargetPos});
  co_await RealSeconds(kSecondsAfterBonus);
  Leave();
}

void WinPopup::LoseItClick() {
  if (choice != Choice::Open) return;
  // Set before the advert is asked for, so a second click, or one on the bonus, does nothing.
  choice = Choice::Made;
  flight->Owe(Currency::Coin, kDeclineCoins);
  // The result is ignored: the player gets the coins and leaves whether or not the advert was
  // shown.
  const auto onClosed = [this](bool) {
    // Settled before the event, so that listeners read the final total, and before Leave starts
    // the change of scene.
    flight->Settle();
    PostEvent(this, EventID::UpdateCoin);
    Leave();
  };
  API::Instance().ShowFull({this, onClosed}, GetWinPlace());
}

void WinPopup::Leave() {
  Pop();
  // The stored level has already moved on, so reloading the mode leads to the next one.
  if (SceneLoadManager::Exists()) SceneLoadManager::Instance().ReloadMode();
}

}  // namespace nine
