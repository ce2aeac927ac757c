/*
 * Measures and draws a sprite or a plain colour in the node's box. ContentFrame gives the size
 * that the picture asks for; Draw fits the picture to the area the box ended up with and cuts it
 * to the fill.
 */
#include "engine/ui/image.h"

namespace nine {
namespace {

bool IsSliced(Sprite sprite) {
  const Borders borders = sprite.Slices();
  return borders.left + borders.top + borders.right + borders.bottom > 0;
}

}  // namespace

void Image::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("color", color);
  fields.Optional("fill", fill);
  fields.Optional("fillFrom", fillFrom);
  fields.Optional("keepAspect", keepAspect);
  fields.Optional("tiled", tiled);
  fields.Optional("spriteScale", spriteScale);
  fields.Optional("blocks", blocks);
  fields.Optional("blend", blend);
  plain = fields.Take("color") && !fields.Take("sprite");
  if (spriteScale <= 0) fields.Fail("spriteScale", "must be above 0");
}

void Image::SetSprite(Sprite value) {
  sprite = value;
  // From here on an empty sprite draws nothing, even if the image began as a plain colour.
  plain = false;
}

Tween Image::FillTo(float value, Pace pace) {
  // The inner lambda reads `fill` when it is run, not when FillTo is called, so the course starts
  // from the value shown by then. Its first member is the distance: from 0.25 to 1 it is 0.75.
  return Tween(this, pace, [=, this] {
    return Tween::Course{std::abs(value - fill),
                         [=, this, from = fill](float t) { SetFill(Lerp(from, value, t)); }};
  });
}

Rect Image::ContentFrame(BoxSize known) const {
  if (!sprite) return {};
  const Rect frame = sprite.Frame();
  if (!known[0] && !known[1]) return {frame.min * spriteScale, frame.max * spriteScale};
  // Borders and tiles keep their scale when the box grows, so a known side says nothing about the
  // other one here.
  if (tiled || IsSliced(sprite)) return Rect::Around({}, frame.Extent() * spriteScale);
  // Keeps the proportions: a 200 x 100 sprite held to a width of 300 asks for 300 x 150. If both
  // sides are known, the width is used.
  const int axis = known[0] ? 0 : 1;
  return Rect::Around({}, frame.Extent() * (*known[axis] / frame.Extent()[axis]));
}

void Image::Draw(Painter& painter, const WidgetLook& look) {
  const Sprite picture = look.face ? look.face : sprite;
  if (fill <= 0 || Area().Width() <= 0 || Area().Height() <= 0 || !(picture || plain)) return;

  const Rect area = Shown(picture);
  const Transform& place = node->WorldTransform();
  const Paint paint{color * look.tint, blend};
  const Rect part = FilledPart();
  const Rect filled{area.min + area.Extent() * part.min, area.min + area.Extent() * part.max};
  if (!picture) {
    painter.Fill(filled, place, paint);
  } else if (fill < 1 && fillFrom >= FillFrom::Clockwise) {
    painter.DrawWedge(picture, area, 90, fill * (fillFrom == FillFrom::Clockwise ? -360 : 360), place, paint);
  } else if (tiled) {
    painter.DrawTiled(picture, filled, picture.Frame().Extent() * spriteScale, tileOffset, place, paint);
  } else {
    painter.DrawPart(picture, area, part, place, paint, spriteScale);
  }
}

Rect Image::Shown(Sprite picture) {
  if (!keepAspect || !picture) return Area();
  const Vec2 fit = Area().Extent() / picture.Frame().Extent();
  // The smaller ratio fits both sides: a 200 x 100 picture in a 300 x 300 box gets min(1.5, 3) and
  // covers 300 x 150.
  return Rect::Around(Area().Centre(), picture.Frame().Extent() * std::min(fit.x, fit.y));
}

Rect Image::FilledPart() const {
  switch (fillFrom) {
    case FillFrom::Left: return {{0, 0}, {fill, 1}};
    case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
    case FillFrom::Bottom: return {{0, 0}, {1, fill}};
    case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
    // A sweep keeps the whole area, as DrawWedge does the cutting.
    default: return {{0, 0}, {1, 1}};
  }
}

}  // namespace nine
