// The playtest's commands as text: a line in, a line of JSON out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace nine::playtest {

// How much of the lists that only grow the last `state` has told.
struct Told {
  size_t sounds = 0;
  size_t events = 0;
};

class Console {
 public:
  explicit Console(Driver& driver) : driver(driver) {}

  // No answer for a blank line or a # comment.
  std::optional<std::string> Run(std::string_view line);
  bool AllSucceeded() const { return allSucceeded; }

 private:
  Driver& driver;
  Told told;
  bool allSucceeded = true;
};

}  // namespace nine::playtest
