// A sequence that takes time, written top to bottom:
//
//     Routine Door::Open() {
//       co_await leaf->RotateTo(90, 0.4f);
//       co_await Seconds(1);
//       Close();
//     }
//
// A routine is a member of a component, or a function whose first parameter is one; that component owns it.
// Calling it runs it up to its first wait. It ends when its owner's node is deactivated or destroyed.
// Take parameters by value and hold objects by Ref: references, views and pointers may not outlive a wait.
#pragma once

#include <coroutine>
#include <memory>

#include "engine/time/wait.h"

namespace nine {

class Component;
struct RoutineState;

// A handle. Dropping it leaves the routine running; a default one is not running.
class Routine {
 public:
  class promise_type;

  Routine() = default;

  bool IsRunning() const;

  // Also stops the routine it is waiting for. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  explicit Routine(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}

  std::shared_ptr<RoutineState> state;
};

class Routine::promise_type {
 public:
  template <class... Args>
  explicit promise_type(Component& owner, const Args&...) : state(Enrol(owner)) {}

  Routine get_return_object();
  std::suspend_never initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const;
  void unhandled_exception() const;

  struct Pause : std::suspend_always {
    bool await_ready() const { return needless; }
    bool needless;
  };
  Pause await_transform(Wait wait) const;
  Pause await_transform(const Routine& inner) const;

 private:
  static RoutineState& Enrol(Component& owner);

  RoutineState& state;
};

}  // namespace nine
