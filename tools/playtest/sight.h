// What can be seen of the running game. Looking changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nine::playtest {

// One indented line a node, for the branch at `path` or, if that is empty, the whole world.
std::vector<std::string> Outline(std::string_view path = "");

}  // namespace nine::playtest
