// Scenery that reaches the window's edges whatever its shape, and wherever the camera goes.
#pragma once

#include "engine/camera/view.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace nine {

class Backdrop final : public Renderer {
 public:
  enum class Fit {
    Extend,   // Stays on its node, in line with the field; its outermost pixels are drawn out to the edges.
    Cover,    // Fixed to the window, and enlarged until it covers it.
    Stretch,  // Fixed to the window, and pulled to its shape: gradients and vignettes.
    RepeatAcross,  // A strip through its node, endless to left and right.
    Repeat,        // Endless both ways.
  };

  Backdrop() { sortingLayer = SortingLayer::Background; }

  void Describe(Fields& fields) override;
  Rect Bounds() const override { return VisibleWorld(); }
  void Draw(Painter& painter) override;

  Sprite sprite;
  Color color;
  Fit fit = Fit::Extend;
};

}  // namespace nine
