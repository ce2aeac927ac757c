// The on-screen stick of Battle, Zombie and the Building rooms. Its node carries the base's Image, and its
// first child is the knob.
#pragma once

#include "engine/ui/joystick.h"

namespace nine {

class SingleJoystick final : public Joystick {
 public:
  void Describe(Fields& fields) override;

  Vec2 GetInput() const { return Value(); }
  // Hears every change of any stick's input.
  static Signal<Vec2>& GetInputDirection();

 private:
  void OnStart() override;
  void OnPress(const Touch& touch) override;

  bool canDrag = true;  // Whether a press tilts it at once, or only once the finger moves.
};

}  // namespace nine
