/*
 * A single tween counts the seconds down and hands each value to Show. Both public methods kill it
 * first, so an abandoned cooldown cannot go on to emit ready.
 */
#include "core/widgets/cooldown_dial.h"

namespace nine {

void CooldownDial::Describe(Fields& fields) {
  fields.Required("shade", shade);
  fields.Optional("secondsText", secondsText);
  fields.Optional("unit", unit);
}

void CooldownDial::StartCountdown(float seconds) {
  sweep.Kill();
  Show(seconds, seconds);
  sweep = TweenValue(seconds, 0, seconds, [this, seconds](float left) { Show(left, seconds); }).Linear();
  sweep.OnComplete(this, [this] {
    node->Punch();
    ready.Emit();
  });
}

void CooldownDial::Clear() {
  sweep.Kill();
  Show(0, 1);
}

void CooldownDial::Show(float secondsLeft, float seconds) {
  // With 2.1 of 5 seconds left, the shade is filled to 0.42 and the text reads 3. The text empties
  // at 0.
  shade->SetFill(InverseLerp(0, seconds, secondsLeft));
  if (secondsText)
    secondsText->SetText(secondsLeft > 0 ? std::to_string(int(std::ceil(secondsLeft))) + unit : "");
}

}  // namespace nine
