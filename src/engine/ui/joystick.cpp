#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace nine {

void Joystick::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("knob", knob);
  fields.Optional("fixed", fixed);
  fields.Optional("knobTravel", knobTravel);
}

// The press that starts a level, and so brings the stick out, steers at once if it is in the right place.
void Joystick::OnEnable() { PerRun<UiSystem>().OfferOrphanedPress(*this); }

void Joystick::OnUpdate() {
  if (!IsHeld())
    SetValue(IsInteractable() ? Vec2(Input().Axis("Horizontal"), Input().Axis("Vertical")) : Vec2());
}

void Joystick::OnDrag(const Touch& touch) {
  if (Area().Width() <= 0 || Area().Height() <= 0) return;
  const Vec2 tilt = (node->ToLocal(touch.position) - Area().Centre()) / (Area().Extent() / 2.f);
  const bool pastRim = Length(tilt) > 1;
  if (pastRim && !fixed) Slide(touch.step);
  SetValue(pastRim ? Normalized(tilt) : tilt);
}

void Joystick::SetValue(Vec2 newValue) {
  if (knob)
    knob->SetLocalPosition((Length(newValue) > 1 ? Normalized(newValue) : newValue) * Area().Extent() *
                           knobTravel);
  if (std::exchange(value, newValue) != newValue) changed.Emit(value);
}

// As far as the base stays on screen.
void Joystick::Slide(Vec2 step) {
  const Rect base = GetBox().CanvasArea();
  const Rect screen = CanvasArea();
  for (const int axis : {0, 1}) {
    step[axis] =
        std::max(std::min(step[axis], screen.max[axis] - base.max[axis]), screen.min[axis] - base.min[axis]);
  }
  node->SetPosition(node->Position() + step);
}

}  // namespace nine
