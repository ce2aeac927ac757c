#include "core/level/level_clock.h"

namespace nine {

void LevelClock::Describe(Fields& fields) {
  fields.Optional("timeMax", timeMax);
  fields.Optional("tick", tick);
  timeCountDown = timeMax;
}

void LevelClock::SetTimeMax(int ticks) {
  timeMax = timeCountDown = ticks;
  StopCountdown();
}

void LevelClock::StartCountdown() {
  if (locked) return;
  timeCountDown = timeMax;
  ContinueCountdown();
}

void LevelClock::StopCountdown() {
  ticking.Stop();
  actionChangeTextCountDown.Emit(timeCountDown);
}

void LevelClock::ContinueCountdown() {
  if (locked) return;
  if (timeCountDown <= 0) timeCountDown = timeMax;
  StopCountdown();
  ticking = CountdownTimePlay();
}

void LevelClock::EndCountDown() {
  timeCountDown = 0;
  StopCountdown();
  timeUp.Emit();
}

Routine LevelClock::CountdownTimePlay() {
  // Each tick is due a whole tick after the last was, so that the odd parts of frames do not add up.
  for (double due = Time().Now() + tick;; due += tick) {
    co_await Seconds(float(due - Time().Now()));
    if (--timeCountDown <= 0) break;
    actionChangeTextCountDown.Emit(timeCountDown);
  }
  EndCountDown();
}

}  // namespace nine
