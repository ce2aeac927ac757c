// What a player would see and could press right now, for playtests and pilots.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"

namespace nine {

struct TapTarget {
  Ref<Control> control;
  Vec2 pixel;  // In the window.
};

// Of every label that is shown and lies on screen, covered or not, bottom to top.
std::vector<std::string> VisibleTexts();

// Every control that a tap would reach, lists left out, bottom to top.
std::vector<TapTarget> TapTargets();

// A window pixel at which a tap would reach it: its middle if possible. None if it is hidden, disabled or
// covered.
std::optional<Vec2> TapPixel(Control& control);

// The controls on nodes of that name, shown or not, top to bottom.
std::vector<Ref<Control>> ControlsNamed(std::string_view name);

// Scrolls every list that the node lies in.
void ScrollIntoView(Node& node);

}  // namespace nine
