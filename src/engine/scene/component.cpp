#include "engine/scene/component.h"

#include "engine/base/guard.h"
#include "engine/time/scheduler.h"

namespace nine {

void Component::SetEnabled(bool value) {
  enabled = value;
  FollowNode();
}

Timer Component::After(float seconds, std::function<void()> action, TimeBase base) {
  return PerRun<Scheduler>().AddCall(
      {.owner = this, .action = std::move(action), .due = Time().Now(base) + seconds, .base = base});
}

Timer Component::Every(float seconds, std::function<void()> action, TimeBase base) {
  return PerRun<Scheduler>().AddCall({.owner = this,
                                      .action = std::move(action),
                                      .due = Time().Now(base) + seconds,
                                      .period = seconds,
                                      .base = base});
}

void Component::CancelDelayedCalls() { PerRun<Scheduler>().CancelCalls(this); }

Tween Component::TweenValue(float from, float to, Pace pace, std::function<void(float)> apply) {
  return Tween(this, pace, [=] {
    return Tween::Course{std::abs(to - from), [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }};
  });
}

uint8_t Component::HookOf(void (Component::*hook)()) {
  if (hook == &Component::OnFixedStep) return kFixedStepHook;
  if (hook == &Component::OnUpdate) return kUpdateHook;
  if (hook == &Component::OnAnimate) return kAnimateHook;
  if (hook == &Component::OnLateUpdate) return kLateUpdateHook;
  return kEveryHook;
}

void Component::FollowNode() {
  if (!node || destroyed) return;
  if (node->IsActiveInTree() && !std::exchange(created, true)) {
    World::Current().unstarted.emplace_back(this);  // Ahead of whatever OnCreate makes.
    Guarded(this, [this] { OnCreate(); });
  }

  const bool shouldRun = enabled && node->IsActiveInTree();
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (running && !started) World::Current().unstarted.emplace_back(this);
  Guarded(this, [this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace nine
