/*
 * Turns the finger's place along the width into a value, and shows that value through the fill and
 * the knob.
 */
#include "engine/ui/slider.h"

namespace nine {

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("value", value);
  fields.Optional("min", min);
  fields.Optional("max", max);
  fields.Optional("fill", fill);
  Ref<Node> knobNode;
  fields.Optional("knob", knobNode);
  if (knobNode) knob = &Box::Of(*knobNode);
  if (min >= max) fields.Fail("max", "must be above min");
}

void Slider::SetValue(float newValue) {
  const float part = InverseLerp(min, max, newValue);
  // Unlike std::clamp, this is defined even if min and max are set crossed; max then wins.
  value = std::min(std::max(newValue, min), max);
  if (fill) fill->SetFill(part);
  if (knob) knob->SetAnchor(Rect::Around({part, 0.5f}, {}));
}

void Slider::OnDrag(const Touch& touch) {
  const float before = value;
  SetValue(Lerp(min, max, InverseLerp(Area().min.x, Area().max.x, node->ToLocal(touch.position).x)));
  // A finger moving on beyond an end changes nothing, so nothing is sent.
  if (value != before) changed.Emit(value);
}

}  // namespace nine
