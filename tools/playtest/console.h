// The playtest's commands as text: a line in, a line of JSON out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace nine::playtest {

class Console {
 public:
  explicit Console(Driver& driver) : driver(driver) {}

  // No answer for a blank line or a # comment.
  std::optional<std::string> Run(std::string_view line);
  bool AllSucceeded() const { return allSucceeded; }

 private:
  Driver& driver;
  bool allSucceeded = true;
};

}  // namespace nine::playtest
