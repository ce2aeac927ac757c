// An unseen control that reports presses and releases, such as the play area of a mode.
#pragma once

#include "engine/ui/control.h"

namespace nine {

// Every press is followed by one release, also when the area is hidden or disabled beneath the finger.
class TouchArea final : public Control {
 public:
  Signal<> pressed;
  Signal<> released;

 private:
  void OnPress(const Touch&) override { pressed.Emit(); }
  void OnRelease(const Touch&) override { released.Emit(); }
};

}  // namespace nine
