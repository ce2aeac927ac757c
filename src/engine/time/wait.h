// The things a routine can `co_await`.
#pragma once

#include <functional>
#include <memory>

namespace nine {

enum class Progress {
  Pending,
  Done,
  Dropped,  // It will never be done. A routine that waits for it ends there, as a callback would go uncalled.
};

// Asked at once, then once a frame. Anything that converts to a Wait can be awaited.
struct Wait {
  enum class Moment { AfterUpdates, EndOfFrame };

  std::function<Progress()> poll;
  Moment moment = Moment::AfterUpdates;
};

// These three always wait for a later frame, even for zero seconds.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);
Wait NextFrame();

// After this frame's late updates.
Wait EndOfFrame();

Wait Until(std::function<bool()> condition);

// The outcome of something that takes time, shared between whoever does it and whoever waits. Copies are the
// same completion, and the first outcome stands.
class Completion {
 public:
  void Finish() const { Settle(Progress::Done); }
  void Drop() const { Settle(Progress::Dropped); }

  bool IsPending() const { return *progress == Progress::Pending; }
  bool IsDone() const { return *progress == Progress::Done; }

  operator Wait() const {
    return {[progress = progress] { return *progress; }};
  }

 private:
  void Settle(Progress outcome) const {
    if (IsPending()) *progress = outcome;
  }

  std::shared_ptr<Progress> progress = std::make_shared<Progress>(Progress::Pending);
};

}  // namespace nine
