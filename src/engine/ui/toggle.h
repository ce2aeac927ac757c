// A button that is on or off.
#pragma once

#include "engine/ui/button.h"

namespace nine {

class Toggle final : public Button {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return on; }
  // Tells nobody.
  void SetOn(bool value);

  // When the player flips it.
  Signal<bool> changed;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Click() override;
  void MoveKnob(float step);

  bool on = false;
  Ref<Node> whenOn;
  Ref<Node> whenOff;
  Ref<Node> knob;  // Authored where it lies when on; off is the mirror of that.
  float knobTravel = 0;
};

}  // namespace nine
