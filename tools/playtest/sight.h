// What can be seen of the running game. Looking changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace nine::playtest {

// By identifier, such as "Popup/WinPopup", bottom to top.
std::vector<std::string> OpenScreens();
bool IsOpen(std::string_view screen);

// The window pixel at which a tap would reach the topmost widget of that name, if it would reach any.
std::optional<Vec2> FindButton(std::string_view name);

// One indented line a node, for the branch at `path` or, if that is empty, the whole world.
std::vector<std::string> Outline(std::string_view path = "");

}  // namespace nine::playtest
