// An on-screen stick. While no finger holds it, it follows the arrows and WASD.
#pragma once

#include "engine/ui/control.h"

namespace nine {

class Joystick : public Control {
 public:
  void Describe(Fields& fields) override;

  // Each side from -1 to 1, y up. Under a finger it is at most 1 long.
  Vec2 Value() const { return value; }

  Signal<Vec2> changed;
  bool fixed = true;         // Otherwise the base slides after a finger that leaves its rim.
  float knobTravel = 0.25f;  // At full tilt, as a part of the base's size.

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { SetValue({}); }
  void OnPress(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
  void OnRelease(const Touch&) override { SetValue({}); }
  bool KeepsDrag() const override { return true; }

  Ref<Node> knob;

 private:
  void SetValue(Vec2 newValue);
  void Slide(Vec2 step);

  Vec2 value;
};

}  // namespace nine
