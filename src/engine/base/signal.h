// Calls that go to whoever asked to hear, for as long as they live.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace nine {

// One function and its owner. Calling it does nothing when it is empty or its owner is gone.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, std::function<void(Args...)> function)
      : owner(owner), function(std::move(function)) {}

  template <class T, class Result, class Base, class... Params>
  Callback(T* owner, Result (Base::*method)(Params...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

  explicit operator bool() const { return owner && function; }
  bool BelongsTo(Owner other) const { return owner == other; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;  // The call may replace or destroy this callback.
    running(args...);
  }

 private:
  Owner owner;
  std::function<void(Args...)> function;
};

// Any number of callbacks, run in the order they connected. One that connects during an Emit waits for the
// next; one that is disconnected during it is not run.
template <class... Args>
class Signal {
 public:
  // Takes `(this, lambda)` or `(this, &Class::Method)`.
  template <class Listener, class Function>
  void Connect(const Listener& owner, Function function) {
    std::erase_if(listeners, [](const auto& listener) { return !*listener; });
    listeners.push_back(std::make_shared<Callback<Args...>>(owner, std::move(function)));
  }

  void Disconnect(Owner owner) {
    for (const auto& listener : listeners) {
      if (listener->BelongsTo(owner)) *listener = nullptr;
    }
  }

  void Clear() {
    for (const auto& listener : listeners) *listener = nullptr;
    listeners.clear();
  }

  // How many would hear an Emit.
  int Count() const {
    int count = 0;
    for (const auto& listener : listeners) count += bool(*listener);
    return count;
  }

  void Emit(Args... args) const {
    const auto audience = listeners;
    for (const auto& listener : audience) (*listener)(args...);
  }

 private:
  std::vector<std::shared_ptr<Callback<Args...>>> listeners;
};

}  // namespace nine
