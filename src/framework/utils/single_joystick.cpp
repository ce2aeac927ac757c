/*
 * Passes the input of every on-screen stick to one shared signal, so a listener need not know
 * which stick moved. Describe turns the handle distance into the knob's travel, OnStart checks the
 * images and connects the stick to the signal, and OnPress decides whether a first touch already
 * counts.
 */
#include "framework/utils/single_joystick.h"

#include "engine/ui/image.h"
#include "platform/log.h"

namespace nine {
namespace {

struct StickListeners : Signal<Vec2> {};

}  // namespace

Signal<Vec2>& SingleJoystick::GetInputDirection() { return PerRun<StickListeners>(); }

void SingleJoystick::Describe(Fields& fields) {
  Control::Describe(fields);
  int handleDistance = 4;  // The knob travels the base's size divided by this.
  fields.Optional("joystickHandleDistance", handleDistance);
  if (handleDistance <= 0) fields.Fail("joystickHandleDistance", "must be at least 1");
  // The default distance of 4 gives a travel of 0.25.
  knobTravel = 1.f / float(handleDistance);
  fields.Optional("joystickStaysInFixedPosition", fixed);
  fields.Optional("canDrag", canDrag);
}

void SingleJoystick::OnStart() {
  Joystick::OnStart();
  if (!node->Get<Image>()) {
    LogError("There is no joystick image attached to this script.");
    return SetEnabled(false);
  }
  if (node->ChildCount() == 0 || !node->Child(0).Get<Image>()) {
    LogError("There is no joystick handle image attached to this script.");
    return SetEnabled(false);
  }

  knob = &node->Child(0);
  knob->BringToFront();
  // Reached only when both images exist; a stick that fails either check is disabled without being
  // connected.
  changed.Connect(this, [](Vec2 input) { GetInputDirection().Emit(input); });
}

void SingleJoystick::OnPress(const Touch& touch) {
  if (canDrag) Joystick::OnPress(touch);
}

}  // namespace nine
