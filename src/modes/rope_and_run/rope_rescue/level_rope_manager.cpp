/*
 * Carries one attempt from its start to its result. A decision clears isPlaying at once, which
 * ends play on the rope, but isPlayGame holds until ShowResult, so a celebration or a pause can
 * come between the two.
 */
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"

#include "core/data/game_data.h"
#include "modes/rope_and_run/rope_rescue/load_level_rope_manager.h"

namespace nine {

Routine LevelRopeManager::StartGame() {
  isPlayGame = true;
  // Emitted any sooner, the signal would find nobody in the level connected to it.
  co_await Until([this] { return addActionCompleted; });
  onStartGame.Emit();
}

bool LevelRopeManager::DecideWin() {
  StopPlaying();
  return DeclareWin();
}

bool LevelRopeManager::DecideLoss() {
  StopPlaying();
  return DeclareLoss();
}

void LevelRopeManager::ShowResult() {
  isPlayGame = false;
  IsWin() ? ShowWin() : ShowLose();
}

bool LevelRopeManager::IsOnlyBackdrop() const { return !LoadLevelRopeManager::Instance().ObjLevel(); }

void LevelRopeManager::SetUpLevel() {
  levelProgress = LevelProgressDataRope::Instance().Current();
  GameData::I().SetDiamondReward(levelProgress.diamond);
}

void LevelRopeManager::StopPlaying() { LoadLevelRopeManager::Instance().isPlaying = false; }

}  // namespace nine
