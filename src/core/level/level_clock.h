// The countdown that a level is played against, on game time. It sits on the mode manager's node.
#pragma once

#include "engine/scene/component.h"

namespace nine {

// However it is started, stopped and continued, it never ticks twice over.
class LevelClock final : public Component {
 public:
  void Describe(Fields& fields) override;

  int TimeCountDown() const { return timeCountDown; }
  int GetTimeMax() const { return timeMax; }
  bool IsTicking() const { return ticking.IsRunning(); }

  // Stops it and winds it up to `ticks`.
  void SetTimeMax(int ticks);
  // The display catches up at the next tick.
  void AddTime(int ticks) { timeCountDown += ticks; }

  // From full.
  void StartCountdown();
  void StopCountdown();
  // From where it stands, or from full if it had run out. Does nothing while it is locked.
  void ContinueCountdown();
  // Runs out at once.
  void EndCountDown();

  // Set while the level is decided, so that nothing restarts a stopped clock after the result.
  void SetLocked(bool value) { locked = value; }

  Signal<int> actionChangeTextCountDown;
  Signal<> timeUp;

 private:
  Routine CountdownTimePlay();

  int timeMax = 300;
  float tick = 1;  // Seconds of game time in each second shown.

  int timeCountDown = 0;
  bool locked = false;
  Routine ticking;
};

}  // namespace nine
