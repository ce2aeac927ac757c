// A widget that can be pressed. The top one under a pointer takes it and keeps it until it is released.
#pragma once

#include "engine/ui/widget.h"
#include "platform/events.h"

namespace nine {

// How far a press may wander, in canvas units, and still be a tap.
inline constexpr float kDragThreshold = 18;

// One press, in canvas points.
struct Touch {
  Vec2 start;
  Vec2 position;
  Vec2 step;  // Since it was last told.
};

// It answers one pointer at a time. Every press ends in exactly one OnRelease or OnCancel, unless the control
// has been destroyed.
class Control : public Widget {
 public:
  void Describe(Fields& fields) override;
  bool BlocksPointer() const override { return true; }

  // One that is not interactable still stops the pointer.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool IsHeld() const { return held; }

  // Whether a press at this canvas point is on it. A small control reaches beyond its box, to suit a finger.
  bool Covers(Vec2 point);

  // Presses its middle, whenever a tap there would.
  std::optional<Key> key;

 protected:
  friend class UiSystem;

  virtual void OnPress(const Touch&) {}
  virtual void OnDrag(const Touch&) {}
  virtual void OnRelease(const Touch&) {}
  // It was hidden or disabled, a list took the press over, or the window lost the focus.
  virtual void OnCancel(const Touch& touch) { OnRelease(touch); }

  // Whether it takes over a press that began on something inside it and has come this far.
  virtual bool WantsDrag(Vec2 /*travel*/) { return false; }
  // Whether it refuses to give its own press up to such a one.
  virtual bool KeepsDrag() const { return false; }
  // Gives whether it used the wheel. Positive notches are to the right and away from the player.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  // Only while it has the keyboard.
  virtual void OnType(std::string_view /*text*/) {}
  virtual void OnKey(Key) {}
  virtual void OnKeyboardLost() {}

 private:
  bool interactable = true;
  bool held = false;
};

}  // namespace nine
