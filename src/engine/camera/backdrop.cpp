/*
 * Draws a sprite so that it fills what the painter shows, by one of five fits. Fits that stay with
 * the node work in its own space, into which Draw brings the view; the two fixed to the window use
 * the view as it stands.
 */
#include "engine/camera/backdrop.h"

#include <glm/common.hpp>

#include "engine/render/painter.h"

namespace nine {
namespace {

// A grid of three by three, whose outer cells all take their colour from the sprite's rim.
void DrawExtended(Painter& painter, Sprite sprite, const Rect& shown, const Transform& place,
                  const Paint& paint) {
  const Rect own = sprite.Bounds();
  // Taking in the sprite's own edges keeps the cuts in order; where the view ends inside the
  // sprite, the outer cells have no size.
  const std::array cuts{glm::min(shown.min, own.min), own.min, own.max, glm::max(shown.max, own.max)};
  std::vector<MeshPoint> points;
  std::vector<int> triangles;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int i = int(points.size());
      points.push_back({{cuts[column].x, cuts[row].y}, Vec2(column >= 2, row >= 2)});
      // Points lie four to a row, so the first cell, at i = 5, becomes triangles 0, 1, 5 and 0, 5,
      // 4.
      if (row > 0 && column > 0) triangles.insert(triangles.end(), {i - 5, i - 4, i, i - 5, i, i - 1});
    }
  }
  painter.DrawMesh(sprite, points, triangles, place, paint);
}

}  // namespace

void Backdrop::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Required("sprite", sprite);
  fields.Optional("color", color);
  fields.Optional("fit", fit);
}

void Backdrop::Draw(Painter& painter) {
  if (!sprite) return;
  const Paint paint{Faded(color)};
  const Transform& place = node->WorldTransform();
  const Rect own = sprite.Bounds();
  const Rect view = painter.Shown();
  Rect shown = place.Inverse().Bounds(view);

  switch (fit) {
    case Fit::Extend: return DrawExtended(painter, sprite, shown, place, paint);
    case Fit::Stretch: return painter.DrawStretched(sprite, view, {}, paint);
    case Fit::Cover: {
      // The larger ratio covers both sides: a 10 by 5 sprite in a 16 by 10 view takes max(1.6, 2)
      // = 2 and becomes 20 by 10.
      const float scale = std::max(view.Width() / own.Width(), view.Height() / own.Height());
      return painter.DrawStretched(sprite, Rect::Around(view.Centre(), own.Extent() * scale), {}, paint);
    }
    case Fit::RepeatAcross: shown = {{shown.min.x, own.min.y}, {shown.max.x, own.max.y}}; [[fallthrough]];
    case Fit::Repeat:
      return painter.DrawTiled(sprite, shown, own.Extent(), own.min - shown.min, place, paint);
  }
}

}  // namespace nine
