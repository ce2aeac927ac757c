// A handle on a delayed call. Dropping it leaves the call pending; a default one is not.
#pragma once

#include <memory>

namespace nine {

struct DelayedCall;

class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<DelayedCall> call) : call(std::move(call)) {}

  bool IsPending() const;
  void Cancel() const;

 private:
  std::weak_ptr<DelayedCall> call;
};

}  // namespace nine
