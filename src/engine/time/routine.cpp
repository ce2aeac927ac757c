/*
 * Ties a coroutine to a RoutineState that the scheduler holds. The promise enrols with its owner,
 * hands over the frame, and turns whatever is awaited into a Wait to be polled.
 */
#include "engine/time/routine.h"

#include "engine/base/guard.h"
#include "engine/scene/component.h"
#include "engine/time/scheduler.h"

namespace nine {

bool Routine::IsRunning() const { return state && state->Check() == Progress::Pending; }

void Routine::Stop() const {
  if (state) state->Stop();
}

RoutineState& Routine::promise_type::Enrol(Component& owner) { return PerRun<Scheduler>().AddRoutine(owner); }

Routine Routine::promise_type::get_return_object() {
  state.frame = std::coroutine_handle<promise_type>::from_promise(*this);
  return Routine(state.shared_from_this());
}

void Routine::promise_type::return_void() const {
  // A routine stopped while executing may still reach its end; it has to stay Dropped, not become
  // Done.
  if (state.Check() == Progress::Pending) state.progress = Progress::Done;
}

void Routine::promise_type::unhandled_exception() const {
  state.Stop();
  Guarded(state.owner.Get(), [] { throw; });
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) const {
  state.wait = std::move(wait);
  return {.needless = state.Check() == Progress::Pending && state.wait.poll() == Progress::Done};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Routine& inner) const {
  if (!inner.state) return await_transform(Until([] { return true; }));

  // The outer routine was stopped before this link existed, so its Stop could not have reached the
  // inner one.
  if (state.Check() != Progress::Pending) inner.Stop();
  state.inner = inner.state;
  inner.state->outer = state.weak_from_this();
  return await_transform(Wait{[awaited = inner.state] { return awaited->Check(); }});
}

}  // namespace nine
