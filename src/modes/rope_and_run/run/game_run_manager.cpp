/*
 * Starts the race and its clock, and turns the runner's finish, its death or the end of the
 * countdown into a result. PlayGame() takes effect once, and its StartMove event is what sets the
 * runner off.
 */
#include "modes/rope_and_run/run/game_run_manager.h"

#include "core/flow/global_ui_info.h"
#include "framework/ads/api.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/events/event_dispatcher.h"
#include "modes/rope_and_run/run/character_run_controller.h"

namespace nine {
namespace {

// Seconds.
constexpr float kWinDelay = 3;
constexpr float kLoseDelay = 2;

}  // namespace

void GameRunManager::OnStart() {
  if (WasPickedOnHub()) TimePlayTracking::Instance().StartCountingPlayMode();
  Countdown()->timeUp.Connect(this, &GameRunManager::EndCountDown);
  OpenMenu(GlobalUIInfo::RunModeMenu);
  API::Instance().ShowBanner();
}

void GameRunManager::PlayGame() {
  if (std::exchange(isPlayGame, true)) return;
  canRevive = true;
  Countdown()->StartCountdown();
  PostEvent(this, EventID::StartTimeCountdown);
  PostEvent(this, EventID::StartMove);
}

void GameRunManager::ReachFinish() {
  if (DeclareWin()) Countdown()->StopCountdown();
}

void GameRunManager::ShowWin() {
  // The qualified name reaches LevelManager's version; a plain ShowWin() would call this method
  // again after each delay.
  After(kWinDelay, [this] { LevelManager::ShowWin(); });
}

void GameRunManager::ShowLose() { DeclareLoss(kLoseDelay); }

void GameRunManager::EndCountDown() {
  // Posted ahead of Lose, because the menu plays only the first loss trigger it gets, and this
  // event selects "time".
  PostEvent(this, EventID::EndTimeCountdown);
  SetWithEndTimeCountdown();
}

void GameRunManager::SetWithEndTimeCountdown() {
  PostEvent(this, EventID::Lose);
  canRevive = false;
  ShowLose();
}

void GameRunManager::OnRevive() {
  CharacterRunController::Instance().Reive();
  PostEvent(this, EventID::PlayerRevive);
}

}  // namespace nine
