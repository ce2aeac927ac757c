// Why a step of a playtest could not be done. Thrown out of a test, it fails the test with that message.
#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace nine::playtest {

struct Failure : std::runtime_error {
  template <class... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace nine::playtest
