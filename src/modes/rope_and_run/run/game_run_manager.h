// The race through the toy factory: its start, its clock and its result.
#pragma once

#include "core/level/level_manager.h"

namespace nine {

class GameRunManager final : public ModeManager<GameRunManager, ModeGameType::RunRun> {
 public:
  void PlayGame();

  // The level is won from this moment, whatever the clock does while the runner walks on.
  void ReachFinish();
  // The dance has begun, and the win screen follows.
  void ShowWin();
  // The clock runs on. A revive taken after it has run out plays on without one.
  void ShowLose();
  void SetWithEndTimeCountdown();

  bool CanRevive() const override { return canRevive; }

 private:
  void OnStart() override;
  void OnRevive() override;
  void EndCountDown();

  bool canRevive = true;
};

}  // namespace nine
