// An unseen control that reports presses, drags and releases, such as the play area of a mode.
#pragma once

#include "engine/ui/control.h"

namespace nine {

// Every press is followed by one release, also when the area is hidden or disabled beneath the finger.
class TouchArea final : public Control {
 public:
  // The press that is under way, or the last one.
  const Touch& LastTouch() const { return touch; }

  Signal<> pressed;
  Signal<> dragged;
  Signal<> released;

 private:
  void OnPress(const Touch& now) override { Report(pressed, now); }
  void OnDrag(const Touch& now) override { Report(dragged, now); }
  void OnRelease(const Touch& now) override { Report(released, now); }

  void Report(const Signal<>& signal, const Touch& now) {
    touch = now;
    signal.Emit();
  }

  Touch touch;
};

}  // namespace nine
