// The one source of time. Game time can be slowed and paused; real time cannot. Both move only when a frame
// is stepped, so a test decides how fast they run.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/date_time.h"

namespace nine {

// Seconds of game time in one fixed step.
inline constexpr float kFixedStep = 0.02f;

enum class TimeBase { Game, Real };

class Clock {
 public:
  // Seconds since the run began.
  double Now(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? now : realNow; }
  double RealNow() const { return realNow; }

  // Seconds that this frame covers. During a fixed step, use kFixedStep.
  float Delta(TimeBase base = TimeBase::Game) const { return base == TimeBase::Game ? delta : realDelta; }
  float RealDelta() const { return realDelta; }

  int64_t Frame() const { return frame; }

  // The local date and time, by whatever calendar the application has handed over.
  DateTime Date() const { return calendar ? calendar() : DateTime().PlusSeconds(int64_t(realNow)); }
  void SetCalendar(std::function<DateTime()> source) { calendar = std::move(source); }

  // Whether `moment` has come, forgiving the rounding of many small steps.
  bool Reached(double moment, TimeBase base = TimeBase::Game) const { return Now(base) >= moment - 1e-5; }

  // Game seconds per real second, from the next frame on.
  float Scale() const { return scale; }
  void SetScale(float value) { scale = value > 0 ? value : 0; }

  // Holds game time still without touching the scale, which belongs to the game.
  void SetFrozen(bool value) { frozen = value; }
  // Holds it still while nobody can see the game, as a phone does with an app in the background. Apart from
  // SetFrozen, so that either can end without ending the other.
  void SetAway(bool value) { away = value; }

  void Advance(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    delta = frozen || away ? 0 : realSeconds * scale;
    realNow += realDelta;
    now += delta;
  }

 private:
  std::function<DateTime()> calendar;
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool frozen = false;
  bool away = false;
};

// The clock of this run.
Clock& Time();

}  // namespace nine
