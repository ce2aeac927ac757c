/*
 * Turns changes of a component's switch or of its node's activity into hook calls, and makes the
 * component the owner of its delayed calls and tweens. SetEnabled and the node both end in
 * FollowNode, which calls a hook only when the wanted state differs from the last one. Starting is
 * merely queued here, in the world's unstarted list.
 */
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
    // Ends on exactly `to`, which Lerp might miss by rounding. From 5 to 2 the course is 3 long.
    return Tween::Course{std::abs(to - from), [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }};
  });
}

int Component::HookNumber(void (Component::*hook)()) {
  constexpr std::array<void (Component::*)(), kFrameHooks> kInOrder{
      &Component::OnFixedStep, &Component::OnUpdate, &Component::OnAnimate, &Component::OnLateUpdate};
  // The order must match the Hook bits: OnUpdate gives 1, and 1 << 1 is kUpdateHook.
  return int(std::ranges::find(kInOrder, hook) - kInOrder.begin());
}

void Component::FollowNode() {
  if (!node || destroyed) return;
  // The flag is set before OnCreate runs, so a SetEnabled inside that hook cannot create it twice.
  if (node->IsActiveInTree() && !std::exchange(created, true)) {
    World::Current().unstarted.emplace_back(this);  // Ahead of whatever OnCreate makes.
    Guarded(this, [this] { OnCreate(); });
  }

  // Worked out after OnCreate, which may have switched the component or its node off.
  const bool shouldRun = enabled && node->IsActiveInTree();
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (running && !started) World::Current().unstarted.emplace_back(this);
  Guarded(this, [this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace nine
