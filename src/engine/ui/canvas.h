// The top of a tree of widgets, drawn over the world in tree order. Canvas points have their origin in the
// middle of the window, y up. The canvas is at least 1920 x 1080 units, and grows one way to take the
// window's shape.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/box.h"

namespace nine {

inline constexpr Vec2 kCanvasSize{1920, 1080};

Rect CanvasArea();
Vec2 WindowToCanvas(Vec2 pixel);
Vec2 CanvasToWindow(Vec2 point);
// The point that lies over the other on screen.
Vec2 WorldToCanvas(Vec2 point);
Vec2 CanvasToWorld(Vec2 point);

// Keep its node at the origin and unscaled. Of several, the highest `sortingOrder` is on top, for pointers
// too.
class Canvas final : public Overlay {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;

  // Places everything on it that is shown, or after a change of window everything.
  void Refresh();

 private:
  void OnCreate() override;
  void Enrol();

  Box* box = nullptr;
};

}  // namespace nine
