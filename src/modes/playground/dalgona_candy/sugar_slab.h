// A flat piece of any shape, cut from the picture of the whole sweet.
#pragma once

#include "engine/render/line_renderer.h"
#include "modes/playground/dalgona_candy/candy_shape.h"

namespace nine {

class SugarSlab final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override { return node->WorldTransform().Bounds(sprite.Bounds()); }
  void Draw(Painter& painter) override;

  // Around the sprite's pivot. Every line on or below the node is laid along the cut.
  void Cut(const Contour& contour);

 private:
  Sprite sprite;

  std::vector<MeshPoint> points;
  std::vector<int> triangles;
};

// Closes the contour in every LineRenderer on or below the node.
void LayLinesAlong(const Contour& contour, const Node& node);

}  // namespace nine
