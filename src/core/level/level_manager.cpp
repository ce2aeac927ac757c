#include "core/level/level_manager.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/flow/daily_reward_due.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/scene_load_manager.h"
#include "engine/audio/audio_mixer.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/canvas_manager.h"

namespace nine {
namespace {

struct CurrentLevel {
  Ref<LevelManager> manager;
};

}  // namespace

Ref<LevelManager> LevelManager::Current() { return PerRun<CurrentLevel>().manager; }

void LevelManager::Revive() {
  if (!IsLose()) return;
  SetResult(Result::Open);
  OnRevive();
}

void LevelManager::MoveDone() {
  isCharacterStartMoveDone = true;
  onPlayerMoveStartDone.Emit();
}

bool LevelManager::HasReachedItems() const {
  return GameData::I().LevelMax(mode) >= RemoteConfigHolder::Instance().spinItemIngameConfig.levelShow;
}

void LevelManager::SpinItemGameCompleted(ItemGameType item) {
  currentItemGame = item;
  actionSpinItemCompleted.Emit(item);
  GameData::I().SetItemGameUse(mode, item);
}

void LevelManager::NotSpinItemGame() {
  waitToSpinItem = false;
  currentItemGame = ItemGameType::None;
  actionNotSpinItem.Emit();
}

void LevelManager::BecomeCurrent() {
  PerRun<CurrentLevel>().manager = this;
  // The loader has stored the mode already, unless the scene was named on the command line.
  if (GameData::I().GameMode() != mode) GameData::I().SetGameMode(mode);
  wasPickedOnHub = !GameConfig::IsShowSelectLevelPopup();
  currentItemGame = GameData::I().ItemGameUse(mode);
  // The result screens come up in the middle of play, where building them would be felt, so they are built
  // now, while the curtain is closed. A win may bring the daily reward with it.
  CanvasManager::Prepare(GlobalUIInfo::WinPopup);
  CanvasManager::Prepare(GlobalUIInfo::LosePopup);
  if (IsDailyRewardDue()) CanvasManager::Prepare(GlobalUIInfo::DailyRewardPopup);
  // And the sounds of their first moments.
  for (const std::string_view sound : {"Victory", "Lose", "CollectCoin", "CollectDiamond"})
    Audio().Prepare(sound);
}

int LevelManager::Level() const { return GameData::I().Level(mode); }

void LevelManager::OpenMenu(std::string_view identifier) {
  CanvasManager::Init(GlobalUIInfo::UIDefaultPath, identifier);
  SceneLoadManager::OpenSelectModePopup();
}

void LevelManager::DecideOnSpin() {
  startShowSpinSkill = HasReachedItems() && currentItemGame == ItemGameType::None;
}

ItemGameType LevelManager::TakeItem() {
  GameData::I().SetItemGameUse(mode, ItemGameType::None);
  return std::exchange(currentItemGame, ItemGameType::None);
}

bool LevelManager::DeclareWin(std::optional<float> delay) {
  if (IsDecided()) return false;
  SetResult(Result::Won);
  if (delay) After(*delay, [this] { ShowWin(); });
  return true;
}

bool LevelManager::DeclareLoss(std::optional<float> delay) {
  if (IsDecided()) return false;
  // Some clocks run on after a loss, so it is told as it stands now.
  const Ref<LevelClock> clock = Countdown();
  lostToTheClock = clock && clock->TimeCountDown() <= 0;
  SetResult(Result::Lost);
  if (delay) After(*delay, [this] { ShowLose(); });
  return true;
}

void LevelManager::ShowWin() {
  if (IsWin() && !std::exchange(isResultShown, true)) CanvasManager::Push(GlobalUIInfo::WinPopup);
}

void LevelManager::ShowLose() {
  if (IsLose() && !std::exchange(isResultShown, true))
    CanvasManager::Push(GlobalUIInfo::LosePopup, {CanRevive()});
}

void LevelManager::SetResult(Result value) {
  result = value;
  isResultShown = false;
  if (const Ref<LevelClock> clock = Countdown()) clock->SetLocked(IsDecided());
}

}  // namespace nine
