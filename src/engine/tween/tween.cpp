/*
 * Runs tweens from a list kept for the run, sharing each state with its handles. AdvanceTweens
 * adds the frame's time to each pending tween; once the delay is over, the plan gives the course,
 * and each later step applies an eased position to it and tells the listeners. Finished and killed
 * tweens stay listed until the sweep at the end of that pass.
 */
#include "engine/tween/tween.h"

#include <array>
#include <cmath>

#include "engine/base/guard.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace nine {

struct TweenState {
  using Listeners = std::vector<Callback<>>;

  // By index, since a listener may add another.
  static void Tell(const Listeners& listeners) {
    for (size_t i = 0, count = listeners.size(); i < count; ++i) listeners[i]();
  }

  Progress Check() {
    if (!owner) Kill();
    return progress;
  }

  void Kill() {
    if (progress == Progress::Pending) progress = Progress::Dropped;
  }

  void Begin() {
    // A filled course marks a tween that has begun, so the plan is asked once, whether Advance or
    // Finish gets here first.
    if (course.apply) return;
    course = plan();
    // The floor keeps a speed of zero from dividing by zero; such a tween just takes very long.
    duration = pace.isSpeed ? course.length / std::max(pace.amount, 1e-6f) : pace.amount;
  }

  void Show(int lap, float t) const {
    const bool returning = repeat == Tween::Repeat::Yoyo && lap % 2 == 1;
    // Onward adds the finished laps to the eased value: halfway through lap 2, counted from 0, a
    // linear tween applies 2.5.
    const float behind = repeat == Tween::Repeat::Onward ? float(lap) : 0;
    course.apply(behind + Eased(ease, returning ? 1 - t : t));
    Tell(onUpdate);
  }

  void Finish() {
    Begin();
    // Settled before the listeners hear of it, so a Kill or Complete from one of them changes
    // nothing.
    progress = Progress::Done;
    // Laps count from 0, so four Yoyo laps end on lap 3, a returning one, at the start value. An
    // endless tween completes as if it had one lap.
    Show(std::max(laps, 1) - 1, 1);
    Tell(onEnd);
  }

  void Advance(float seconds) {
    if (paused || seconds <= 0) return;
    elapsed += seconds;
    if (elapsed < 0) return;

    Begin();
    // The small addition forgives rounding, so a tween does not need one more frame for a sum just
    // short of its end.
    const double position = duration > 0 ? (elapsed + 1e-5) / duration : 0;
    if (duration <= 0 || (laps != Tween::kForever && position >= laps)) return Finish();

    const int lap = int(position);
    Show(lap, float(position - lap));
  }

  Owner owner;
  Pace pace;
  std::function<Tween::Course()> plan;
  Tween::Course course{};
  Ease ease = Ease::OutQuad;
  Tween::Repeat repeat = Tween::Repeat::Restart;
  int laps = 1;
  TimeBase base = TimeBase::Game;
  Listeners onUpdate, onEnd;

  Progress progress = Progress::Pending;
  double elapsed = 0;  // Negative during the delay.
  float duration = 0;
  bool paused = false;
};

namespace {

struct RunningTweens {
  std::vector<std::shared_ptr<TweenState>> list;
};

}  // namespace

Tween::Tween(Owner owner, Pace pace, std::function<Course()> plan)
    : state(std::make_shared<TweenState>(owner, pace, std::move(plan))) {
  PerRun<RunningTweens>().list.push_back(state);
}

Tween Tween::With(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // Time counts up from minus the delay, and Advance does not begin the tween before it reaches 0.
  if (state) state->elapsed = -seconds;
  return *this;
}

Tween Tween::Loop(Repeat repeat, int laps) const {
  if (!state) return *this;
  state->repeat = repeat;
  state->laps = laps;
  return *this;
}

Tween Tween::InRealTime() const {
  if (state) state->base = TimeBase::Real;
  return *this;
}

Tween Tween::Hear(Moment moment, Callback<> callback) const {
  if (!state) return *this;
  // The order must match that of Moment, whose value is the index.
  const std::array hooks{&state->onUpdate, &state->onEnd};
  hooks[size_t(moment)]->push_back(std::move(callback));
  return *this;
}

bool Tween::IsRunning() const { return state && state->Check() == Progress::Pending; }

void Tween::SetPaused(bool paused) const {
  if (state) state->paused = paused;
}

void Tween::Kill() const {
  if (state) state->Kill();
}

void Tween::Complete() const {
  if (IsRunning()) state->Finish();
}

Tween::operator Wait() const {
  // An empty handle answers Done, so a routine that awaits it goes on rather than being dropped.
  return {[state = state] { return state ? state->Check() : Progress::Done; }};
}

void KillTweensOf(Owner owner) {
  for (const auto& tween : PerRun<RunningTweens>().list) {
    if (tween->owner == owner) tween->Kill();
  }
}

void AdvanceTweens() {
  auto& list = PerRun<RunningTweens>().list;
  // Listeners may start tweens, which lengthens the list; those wait for the next pass.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    TweenState& tween = *list[i];
    if (tween.Check() != Progress::Pending) continue;
    if (!Guarded(tween.owner.Get(), [&] { tween.Advance(Time().Delta(tween.base)); })) tween.Kill();
  }
  std::erase_if(list, [](const auto& tween) { return tween->progress != Progress::Pending; });
}

}  // namespace nine
