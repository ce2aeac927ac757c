#include "core/flow/lose_popup.h"

#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/level_manager.h"
#include "core/level/level_progress.h"
#include "core/level/mode_table.h"
#include "framework/ads/api.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/canvas_manager.h"

namespace nine {
namespace {

constexpr float kSecondsBeforeReplayLink = 3;
// Seconds that a replay put in place of a withdrawn revive waits before it takes a tap.
constexpr float kReplayWaitsForTheFinger = 0.6f;

constexpr char kRestingMove[] = "fake";
constexpr char kLoseMove[] = "animation";
constexpr char kMopingMove[] = "mope";

// So that a player who ran out of time does not look for what else went wrong.
constexpr char kOutTitle[] = "YOU'RE OUT!";
constexpr char kTimeUpTitle[] = "TIME'S UP!";

bool LevelCanRevive() {
  const Ref<LevelManager> level = LevelManager::Current();
  return level && level->CanRevive();
}

}  // namespace

void LosePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("Title", title);
  fields.Required("btnReplay", btnReplay);
  fields.Required("btnReplayNewMode", btnReplayNewMode);
  fields.Required("btnRevive", btnRevive);
  fields.Required("waitTimeReviveText", waitTimeReviveText);
  fields.Required("dieBoxSkeleton", dieBoxSkeleton);
  fields.Required("hero", hero);
  fields.Optional("timeWaitReviveBattle", timeWaitReviveBattle);
}

void LosePopup::Init(const InitParams& initParams) {
  const Ref<LevelManager> level = LevelManager::Current();
  title->SetText(level && level->IsLostToTheClock() ? kTimeUpTitle : kOutTitle);
  const bool heedsFlag = mode == ModeGameType::RedGreenLight || mode == ModeGameType::Battle;
  const bool canShowRevive = !heedsFlag || initParams.At(0, true);
  if (canShowRevive && LevelCanRevive()) return OfferRevive();
  OfferReplayAlone();
}

void LosePopup::OnEnable() {
  mode = GameData::I().GameMode();
  Time().SetScale(1);
  dieBoxSkeleton->Play(kRestingMove);
  DressAsPlayer(*hero);
  hero->Play(kMopingMove, {.loop = true});
  API::Instance().HideBanner();
  for (Node* part : {btnReplay->node, btnReplayNewMode->node, btnRevive->node, waitTimeReviveText->node}) {
    part->SetActive(false);
  }
  btnReplayNewMode->SetInteractable(true);
  Shot("Lose");
}

void LosePopup::OnStart() {
  btnRevive->OnClick(this, &LosePopup::ReviveClick);
  btnReplay->OnClick(this, &LosePopup::ReplayClick);
  btnReplayNewMode->OnClick(this, &LosePopup::ReplayClick);
}

void LosePopup::OnUpdate() {
  // Red Green Light cannot be played without its clock. Elsewhere an offer, once made, stands.
  if (mode != ModeGameType::RedGreenLight) return;
  if (state != State::OfferingRevive || LevelCanRevive()) return;
  title->SetText(kTimeUpTitle);  // For why the offer went.
  OfferReplayAlone();
  // It comes up where the revive was, and a tap meant for that must not start the replay instead.
  btnReplayNewMode->SetInteractable(false);
  After(kReplayWaitsForTheFinger, [this] { btnReplayNewMode->SetInteractable(true); });
}

void LosePopup::OfferRevive() {
  state = State::OfferingRevive;
  btnRevive->node->SetActive(true);
  ShowReplay();
  if (!HasCountdown()) {
    dieBoxSkeleton->Play(kLoseMove);
    return;
  }
  waitTimeReviveText->node->SetActive(true);
  currentTimeWaitReviveBattle = timeWaitReviveBattle;
  countdown = SetTimeWaitRevive();
}

void LosePopup::OfferReplayAlone() {
  const bool hasPlayedLoseMove = btnRevive->node->IsActive() && !HasCountdown();
  if (!hasPlayedLoseMove) dieBoxSkeleton->Play(kLoseMove);

  state = State::OfferingReplay;
  StopRoutines();
  for (Node* part : {btnReplay->node, btnRevive->node, waitTimeReviveText->node}) part->SetActive(false);
  btnReplayNewMode->node->SetActive(true);
}

Routine LosePopup::ShowReplay() {
  co_await Seconds(kSecondsBeforeReplayLink);
  btnReplay->node->SetActive(true);
}

Routine LosePopup::SetTimeWaitRevive() {
  for (; currentTimeWaitReviveBattle >= 0; --currentTimeWaitReviveBattle) {
    waitTimeReviveText->SetText(std::to_string(currentTimeWaitReviveBattle));
    waitTimeReviveText->node->Punch();
    co_await Seconds(1);
  }
  ReplayClick();
}

void LosePopup::ReviveClick() {
  if (state != State::OfferingRevive) return;
  state = State::Watching;
  countdown.Stop();
  API::Instance().ShowReward({this, &LosePopup::OnReviveVideo}, InfoOf(mode).reviveVideo);
}

void LosePopup::OnReviveVideo(bool completed) {
  if (!completed) {
    state = State::OfferingRevive;
    if (HasCountdown()) countdown = SetTimeWaitRevive();
    return;
  }
  dieBoxSkeleton->Play(kRestingMove);
  LevelManager::Current()->Revive();
  if (InfoOf(mode).playsUnderBanner) API::Instance().ShowBanner();
  ReportRevive(mode);
  Pop();
  // The settings do not pause a level. If it was lost under them, they would now cover the second chance.
  CanvasManager::Pop(GlobalUIInfo::SettingPopup);
}

void LosePopup::ReplayClick() {
  if (state == State::Watching || state == State::Replaying) return;
  state = State::Replaying;
  TimePlayTracking::Instance().StopCountingPlayMode();
  CountLoss(mode);
  const auto onClosed = [this](bool) {
    Pop();
    SceneLoadManager::Instance().ReloadMode();
  };
  API::Instance().ShowFull({this, onClosed}, InfoOf(mode).replayInterstitial);
}

}  // namespace nine
