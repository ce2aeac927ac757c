// Resumes routines and makes delayed calls. Game code reaches it through Component.
#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "engine/time/wait.h"

namespace nine {

class Component;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  // Settles the routine as dropped if its owner has gone or has stopped its routines since.
  Progress Check();
  void Stop();

  Ref<Component> owner;
  uint32_t epoch = 0;
  Progress progress = Progress::Pending;
  std::coroutine_handle<> frame;
  Wait wait;
  std::shared_ptr<RoutineState> inner;  // The routine that this one is waiting for.
  std::weak_ptr<RoutineState> outer;
};

struct DelayedCall {
  Owner owner;
  std::function<void()> action;
  double due = 0;
  float period = 0;  // Zero for a call that is made once.
  TimeBase base = TimeBase::Game;
  bool pending = true;
};

class Scheduler {
 public:
  ~Scheduler() { Clear(); }

  RoutineState& AddRoutine(Component& owner);
  Timer AddCall(DelayedCall call);
  void CancelCalls(Owner owner);

  void ResumeRoutines(Wait::Moment moment);
  void MakeCalls();

  // Frees every routine. None may be executing.
  void Clear();

 private:
  static void Resume(RoutineState& routine);

  std::vector<std::shared_ptr<RoutineState>> routines;
  std::vector<std::shared_ptr<DelayedCall>> calls;
};

}  // namespace nine
