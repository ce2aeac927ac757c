// A value on its way somewhere. Nodes and components start tweens; this handle shapes, awaits and kills them:
//
//     co_await coin->MoveTo(purse, AtSpeed(12)).Linear();
//     arrow->MoveLocalYTo(20, 0.4f).With(Ease::InOutSine).Loop(Tween::Repeat::Yoyo);
//
// A tween reads its start value when it begins, outlives deactivation and ends with its owner.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/signal.h"
#include "engine/time/wait.h"
#include "engine/tween/ease.h"

namespace nine {

// How long a tween takes: seconds, or AtSpeed.
struct Pace {
  Pace(float seconds) : amount(seconds) {}

  float amount;
  bool isSpeed = false;
};

// In units, or degrees, per second.
inline Pace AtSpeed(float speed) {
  Pace pace(speed);
  pace.isSpeed = true;
  return pace;
}

struct TweenState;

// Dropping the handle leaves the tween running; a default one is not running.
class Tween {
 public:
  // Yoyo goes back the way it came; Onward starts each lap where the last one ended.
  enum class Repeat { Restart, Yoyo, Onward };
  static constexpr int kForever = -1;

  // The way from the start value to the end. `apply` takes 0 to 1, and a little beyond for some eases.
  struct Course {
    float length;
    std::function<void(float)> apply;
  };

  Tween() = default;

  // `plan` is asked for the course when the tween begins, after any delay.
  Tween(Owner owner, Pace pace, std::function<Course()> plan);

  Tween With(Ease ease) const;  // OutQuad unless told.
  Tween Linear() const { return With(Ease::Linear); }
  Tween Delay(float seconds) const;
  Tween Loop(Repeat repeat = Repeat::Restart, int laps = kForever) const;
  Tween InRealTime() const;

  // Each takes `(this, lambda)` or `(this, &Class::Method)`, and adds to those already listening. A killed
  // tween does not complete.
  Tween OnUpdate(auto owner, auto function) const {
    return Hear(Moment::Update, {owner, std::move(function)});
  }
  Tween OnComplete(auto owner, auto function) const {
    return Hear(Moment::End, {owner, std::move(function)});
  }

  bool IsRunning() const;
  void SetPaused(bool paused) const;

  // Leaves the value where it is. A routine that waits for this tween ends.
  void Kill() const;
  // Jumps to the end, and completes.
  void Complete() const;

  operator Wait() const;

 private:
  enum class Moment { Update, End };
  Tween Hear(Moment moment, Callback<> callback) const;

  std::shared_ptr<TweenState> state;
};

// Kills every tween that `owner` started.
void KillTweensOf(Owner owner);

// Called by the frame loop.
void AdvanceTweens();

}  // namespace nine
