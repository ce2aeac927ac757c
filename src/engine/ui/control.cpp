/*
 * Reads the fields that controls share and decides whether a canvas point hits one.
 */
#include "engine/ui/control.h"

namespace nine {
namespace {

// In canvas units.
constexpr float kSmallestTarget = 88;

}  // namespace

void Control::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Optional("interactable", interactable);
  if (const Data name = fields.Take("key")) {
    key = KeyNamed(name.Text());
    if (!key) name.Fail("there is no such key");
  }
}

bool Control::Covers(Vec2 point) {
  // A 40 x 120 box answers as 88 x 120 in its own space. The upright square, sized in canvas
  // units, keeps a scaled-down node within reach.
  const Rect fingertip = Rect::Around(node->ToWorld(Area().Centre()), Vec2(kSmallestTarget));
  const Vec2 size(std::max(Area().Width(), kSmallestTarget), std::max(Area().Height(), kSmallestTarget));
  return Rect::Around(Area().Centre(), size).Contains(node->ToLocal(point)) || fingertip.Contains(point);
}

}  // namespace nine
