/*
 * Draws one sprite by working out its rectangle around the pivot and handing it to the Painter
 * call for its mode. Bounds uses the same Area and Place as Draw, so the Stage tests for view what
 * is then drawn.
 */
#include "engine/render/sprite_renderer.h"

namespace nine {

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("color", color);
  fields.Optional("blend", blend);
  fields.Optional("flipX", flipX);
  fields.Optional("flipY", flipY);
  fields.Optional("size", size);
  fields.Optional("mode", mode);
  fields.Optional("tileOffset", tileOffset);
}

Rect SpriteRenderer::Bounds() const { return Place().Bounds(Area()); }

void SpriteRenderer::Draw(Painter& painter) {
  const Paint paint{Faded(color), blend, flash};
  switch (mode) {
    case Mode::Stretched: return painter.DrawStretched(sprite, Area(), Place(), paint);
    // The borders are in SVG pixels and the area in world units, hence the scale.
    case Mode::Sliced: return painter.DrawSliced(sprite, Area(), Place(), paint, 1 / sprite.PixelsPerUnit());
    case Mode::Tiled:
      return painter.DrawTiled(sprite, Area(), sprite.Bounds().Extent(), tileOffset, Place(), paint);
  }
}

void SpriteRenderer::Flash(float seconds) {
  flashing.Kill();
  flash = 1;
  flashing = TweenValue(1, 0, seconds, [this](float value) { flash = value; }).With(Ease::InQuad);
}

Rect SpriteRenderer::Area() const {
  if (!sprite) return {};
  const Rect own = sprite.Bounds();
  // A sprite that spans -0.5 to 1 with a size of 3 is stretched by 2, to span -1 to 2.
  const Vec2 stretch(size.x > 0 ? size.x / own.Width() : 1, size.y > 0 ? size.y / own.Height() : 1);
  return {own.min * stretch, own.max * stretch};
}

Transform SpriteRenderer::Place() const {
  return node->WorldTransform() * Transform::From({}, 0, {flipX ? -1 : 1, flipY ? -1 : 1});
}

}  // namespace nine
