// For flying a widget from one panel to another.
#pragma once

#include "engine/scene/node.h"

namespace nine::SwitchRectTransform {

// The local position, measured from its own anchor, at which `to` lies over `from`.
inline Vec2 SwitchToRectTransform(const Node& from, const Node& to) {
  return to.Parent()->ToLocal(from.Position()) - to.Origin();
}

}  // namespace nine::SwitchRectTransform
