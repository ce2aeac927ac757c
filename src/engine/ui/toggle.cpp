/*
 * Flips its state on a click and shows it at once through two nodes, while the knob slides after
 * it over the next frames.
 */
#include "engine/ui/toggle.h"

namespace nine {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields.Optional("on", on);
  fields.Optional("whenOn", whenOn);
  fields.Optional("whenOff", whenOff);
  fields.Optional("knob", knob);
  if (knob) knobTravel = knob->LocalPosition().x;
}

void Toggle::SetOn(bool value) {
  on = value;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::OnEnable() {
  SetOn(on);
  // A full step, so that it appears in its place without sliding.
  MoveKnob(1);
}

void Toggle::OnUpdate() {
  Button::OnUpdate();
  MoveKnob(Time().RealDelta() / kSlideSeconds);
}

void Toggle::Click() {
  SetOn(!on);
  changed.Emit(on);
  Button::Click();
}

void Toggle::MoveKnob(float step) {
  if (!knob) return;
  const Vec2 now = knob->LocalPosition();
  // `step` is a part of the whole way: with a knobTravel of 20, a frame of 0.02 seconds moves it 8
  // of the 40 units.
  knob->SetLocalPosition(
      MoveTowards(now, {on ? knobTravel : -knobTravel, now.y}, 2 * std::abs(knobTravel) * step));
}

}  // namespace nine
