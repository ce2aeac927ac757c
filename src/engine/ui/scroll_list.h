// A window on its first child, which is dragged, flicked or wheeled along one direction.
#pragma once

#include "engine/ui/control.h"

namespace nine {

// The content is usually a Column, Row or Grid. The list anchors it to its start and stretches it across. It
// runs in real time, and takes over a drag that began on a button inside it.
class ScrollList : public Control {
 public:
  void Describe(Fields& fields) override;
  bool Clips() const override { return true; }

  Node& Content() const { return *content->node; }

  // From 0 at the bottom or left to 1 at the top or right. It stops any movement.
  void SetNormalizedPosition(float position);
  // Jumps no further than it takes to show `item`, which lies anywhere below the content.
  virtual void ScrollIntoView(Node& item);
  bool IsMoving() const { return IsHeld() || velocity != 0 || goal; }

  // When it comes to rest after the player moved it, or after a glide.
  Signal<> settled;

 protected:
  // Offsets are how far the content has gone from its start, in the list's own units.
  struct Range {
    float min;
    float max;
  };

  virtual Range Limits();
  // The player has let go at this speed.
  virtual void Fling(float speed) { velocity = speed; }

  void OnUpdate() override;
  void OnDisable() override;
  void OnPress(const Touch& touch) override;
  void OnRelease(const Touch& touch) override;
  bool OnWheel(Vec2 notches) override;

  float Offset() const { return Along(content->node->LocalPosition()); }
  void JumpTo(float offset);
  void GlideTo(float offset);
  // The offset that puts the middle of `item` in the middle of the list.
  float CentringOffset(const Node& item);
  // The part of a movement of the content that adds to the offset.
  float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
  bool IsDragging() const { return dragging; }

 private:
  void OnDrag(const Touch& touch) override;
  bool WantsDrag(Vec2 travel) override;
  bool KeepsDrag() const override { return dragging; }

  void SetOffset(float offset);
  float Clamped(float offset);
  void Coast(float seconds);
  void Glide(float seconds);

  bool horizontal = false;
  Ref<Box> content;

  bool dragging = false;
  float pull = 0;      // The offset the finger asks for, before the ends resist.
  float lastPull = 0;  // A frame ago.
  float velocity = 0;
  std::optional<float> goal;
  bool wasMoving = false;
};

}  // namespace nine
