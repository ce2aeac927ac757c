// Behaviour on a node. This header brings everything that most components need.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"
#include "engine/time/timer.h"

namespace nine {

class Collider;
struct Collision;

// Constructors and destructors run no game logic; the hooks do. An exception that leaves a hook is logged and
// the frame goes on.
class Component : public Object {
 public:
  // The node that carries it. Set before any hook runs.
  Node* node = nullptr;

  // The name of its class.
  std::string_view Kind() const { return kind; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and on a node that is active in the tree.
  bool IsRunning() const { return running; }

  // Lists its fields. Every node and component of the file exists by now, but none is created yet.
  virtual void Describe(Fields&) {}

  // --- Routines, delayed calls and tweens, all of which end with the component.

  void StopRoutines() { ++routineEpoch; }

  // Delayed calls outlive deactivation.
  Timer After(float seconds, std::function<void()> action, TimeBase base = TimeBase::Game);
  Timer AfterReal(float seconds, std::function<void()> action) {
    return After(seconds, std::move(action), TimeBase::Real);
  }
  // The first call comes after one period.
  Timer Every(float seconds, std::function<void()> action, TimeBase base = TimeBase::Game);
  void CancelDelayedCalls();

  Tween TweenValue(float from, float to, Pace pace, std::function<void(float)> apply);
  // Those started by TweenValue. A node's own are killed through the node.
  void KillTweens() { KillTweensOf(this); }

 protected:
  // --- Life, in order

  virtual void OnCreate() {}  // When its node is first active.
  virtual void OnEnable() {}
  virtual void OnStart() {}  // Before its first frame, once everything loaded with it has been created.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only if it was created.

  // --- Each frame, in order, while it is running

  virtual void OnFixedStep() {}  // None or several times, each covering kFixedStep.
  virtual void OnUpdate() {}
  virtual void OnAnimate() {}  // After routines and tweens: skeletons and animators.
  virtual void OnLateUpdate() {}

  // --- After a physics step, on the collider's node and its body's node

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  // --- The application

  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;
  friend class SceneBuilder;
  friend class Registry;
  friend class Scheduler;
  friend class ContactBook;
  friend struct RoutineState;

  // Creates, enables or disables it to match its own switch and its node's.
  void FollowNode();

  // The hooks of every frame, as bits: the world calls only those that the class has its own of.
  enum Hook : uint8_t {
    kFixedStepHook = 1,
    kUpdateHook = 2,
    kAnimateHook = 4,
    kLateUpdateHook = 8,
    kEveryHook = 0xff
  };
  static constexpr int kFrameHooks = 4;
  template <class T>
  static constexpr uint8_t HooksOf();
  // Which bit a hook is, from 0; kFrameHooks for one that is not called every frame.
  static int HookNumber(void (Component::*hook)());

  std::string_view kind;
  uint32_t routineEpoch = 0;  // Routines begun under an earlier one have been stopped.
  bool enabled = true;
  bool running = false;
  bool created = false;
  bool started = false;
  bool destroyed = false;
  uint8_t hooks = kEveryHook;  // Set where the class is known; see HooksOf.
};

// A crowd has thousands of components and few of them want every hook, so one whose class has no hook of its
// own, nor any class between it and Component, is not called for it. Where it cannot be told, as when the
// class declares the hook out of sight here, the hook is taken to be its own.
template <class T>
constexpr uint8_t Component::HooksOf() {
  using Empty = void (Component::*)();
  uint8_t own = 0;
  if constexpr (!requires { requires std::same_as<decltype(&T::OnFixedStep), Empty>; }) own |= kFixedStepHook;
  if constexpr (!requires { requires std::same_as<decltype(&T::OnUpdate), Empty>; }) own |= kUpdateHook;
  if constexpr (!requires { requires std::same_as<decltype(&T::OnAnimate), Empty>; }) own |= kAnimateHook;
  if constexpr (!requires { requires std::same_as<decltype(&T::OnLateUpdate), Empty>; })
    own |= kLateUpdateHook;
  return own;
}

}  // namespace nine
