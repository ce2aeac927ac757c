/*
 * Turns a contour into a textured mesh and draws it at the node's place. Until Cut has run there
 * are no points or triangles to draw.
 */
#include "modes/playground/dalgona_candy/sugar_slab.h"

namespace nine {

void SugarSlab::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Required("sprite", sprite);
}

void SugarSlab::Draw(Painter& painter) {
  painter.DrawMesh(sprite, points, triangles, node->WorldTransform(), {Faded(palette::kWhite)});
}

void SugarSlab::Cut(const Contour& contour) {
  const Rect frame = sprite.Bounds();
  points.clear();
  // The second value is the place in the picture: in a frame from -2 to 2, a point at 1 gets (1 +
  // 2) / 4 = 0.75.
  for (const Vec2& point : contour) points.push_back({point, (point - frame.min) / frame.Extent()});
  triangles = Triangulate(contour);
  LayLinesAlong(contour, *node);
}

void LayLinesAlong(const Contour& contour, const Node& node) {
  for (const Ref<LineRenderer>& line : node.GetAllBelow<LineRenderer>()) {
    line->points = contour;
    // front() needs a contour with at least one point.
    line->points.push_back(contour.front());
  }
}

}  // namespace nine
