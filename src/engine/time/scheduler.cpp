/*
 * Keeps routines and delayed calls and moves them on when their moment comes. A wait that is Done
 * resumes its routine, and one that is Dropped stops it. Stopping merely marks the state and the
 * inner routines; the frame itself lives on until the sweep in ResumeRoutines, or Clear, destroys
 * it.
 */
#include "engine/time/scheduler.h"

#include "engine/base/guard.h"
#include "engine/scene/component.h"

namespace nine {
namespace {

void FreeFrame(RoutineState& routine) {
  routine.Stop();
  routine.wait = {};
  routine.inner.reset();
  // The handle is emptied before the frame is destroyed, so a second call finds nothing to
  // destroy.
  if (routine.frame) std::exchange(routine.frame, nullptr).destroy();
}

}  // namespace

Progress RoutineState::Check() {
  // The epoch was copied at enrolment; once the owner's number differs, the routine counts as
  // stopped.
  if (progress == Progress::Pending && (!owner || owner->routineEpoch != epoch)) Stop();
  return progress;
}

void RoutineState::Stop() {
  if (progress != Progress::Pending) return;
  progress = Progress::Dropped;
  if (inner) inner->Stop();
}

bool Timer::IsPending() const {
  const auto live = call.lock();
  return live && live->pending && live->owner;
}

void Timer::Cancel() const {
  if (const auto live = call.lock()) live->pending = false;
}

RoutineState& Scheduler::AddRoutine(Component& owner) {
  RoutineState& routine = *routines.emplace_back(std::make_shared<RoutineState>());
  routine.owner = &owner;
  routine.epoch = owner.routineEpoch;
  // This marks the state but does not prevent the call: the body still runs to its first wait, and
  // is swept later.
  if (!owner.node->IsActiveInTree()) routine.Stop();
  return routine;
}

Timer Scheduler::AddCall(DelayedCall call) {
  return Timer(calls.emplace_back(std::make_shared<DelayedCall>(std::move(call))));
}

void Scheduler::CancelCalls(Owner owner) {
  for (const auto& call : calls) {
    if (call->owner == owner) call->pending = false;
  }
}

void Scheduler::ResumeRoutines(Wait::Moment moment) {
  // By index and only those already here, since a routine may start others.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    if (routines[i]->wait.moment == moment) Resume(*routines[i]);
  }
  // Frames are freed only here, where none of them can be on the stack.
  std::erase_if(routines, [](const auto& routine) {
    if (routine->Check() == Progress::Pending) return false;
    FreeFrame(*routine);
    return true;
  });
}

void Scheduler::Resume(RoutineState& routine) {
  if (routine.Check() != Progress::Pending) return;

  Progress awaited = Progress::Dropped;
  Guarded(routine.owner.Get(), [&] { awaited = routine.wait.poll(); });
  if (awaited == Progress::Pending) return;
  if (awaited == Progress::Dropped) return routine.Stop();

  routine.inner.reset();
  routine.frame.resume();

  // The routine that waited for this one goes on in the same frame.
  const auto outer = routine.outer.lock();
  // The outer routine may have moved on to another wait, hence the check that it still waits for
  // this one.
  if (outer && routine.progress == Progress::Done && outer->inner.get() == &routine) Resume(*outer);
}

void Scheduler::MakeCalls() {
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    DelayedCall& call = *calls[i];
    if (!call.pending || !call.owner || !Time().Reached(call.due, call.base)) continue;
    // Both fields are settled before the action runs, so a Cancel from inside it holds. The next
    // time counts from the old one: a call due at 2.0 with period 0.5, made at 2.01, is next due
    // at 2.5.
    call.pending = call.period > 0;
    call.due += call.period;
    Guarded(call.owner.Get(), call.action);
  }
  std::erase_if(calls, [](const auto& call) { return !call->pending || !call->owner; });
}

void Scheduler::Clear() {
  for (const auto& routine : routines) FreeFrame(*routine);
  routines.clear();
}

}  // namespace nine
