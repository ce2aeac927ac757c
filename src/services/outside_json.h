// Parses JSON that the game did not ship with. This header is slow to compile: include it from sources only.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace nine {

// Never throws: text that is not JSON gives a value of no kind at all. Comments are allowed.
inline nlohmann::ordered_json ParseOutsideJson(std::string_view text) {
  // Copying and writing a value recurse, so what is nested absurdly deep is dropped before it can fill the
  // stack.
  constexpr int kDeepest = 16;
  const auto isShallow = [](int depth, auto, auto&) { return depth <= kDeepest; };
  return nlohmann::ordered_json::parse(text, isShallow, /*allow_exceptions=*/false, /*ignore_comments=*/true);
}

}  // namespace nine
