// A smooth-edged line through points: a rope, a beam, a trail.
#pragma once

#include <vector>

#include "engine/data/palette.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace nine {

class LineRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  std::vector<Vec2> points;
  Space space = Space::World;  // Of the points and every length below.
  float width = 0.1f;
  Color color;
  Blend blend = Blend::Normal;
  bool roundCaps = true;
  float outline = 0;  // Added on each side.
  Color outlineColor = palette::kInk;

  Sprite sprite;            // Repeats along the line from its left to its right, as tall as the line is wide.
  float textureScale = 1;   // Stretches each repeat along the line.
  float textureOffset = 0;  // In repeats. Raising it slides the pattern towards the first point.

 private:
  Transform Place() const { return space == Space::Local ? node->WorldTransform() : Transform(); }
};

}  // namespace nine
