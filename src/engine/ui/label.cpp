/*
 * Measures, lays out and draws a node's text. Two caches save work: `measured` holds the size for
 * one width, and `lines` the layout fitted to the current area. The setters drop what a change
 * makes stale.
 */
#include "engine/ui/label.h"

namespace nine {
namespace {

// Text that was measured to fit exactly must not wrap or shrink for a rounding error.
constexpr float kSlack = 0.5f;

}  // namespace

void Label::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Optional("text", text);
  fields.Optional("fontSize", style.size);
  fields.Optional("color", style.color);
  fields.Optional("outline", style.outline);
  fields.Optional("outlineColor", style.outlineColor);
  // Has to come before `drop` is read: no outline takes the default drop away, but one given in
  // the data still counts.
  if (style.outline <= 0) style.drop = 0;
  fields.Optional("drop", style.drop);
  fields.Optional("align", style.align);
  fields.Optional("verticalAlign", style.anchor);
  fields.Optional("lineHeight", style.lineHeight);
  fields.Optional("wrap", style.wrap);
  fields.Optional("shrink", style.shrink);
  if (const Data data = fields.Take("padding")) padding = ReadSides(data);
  if (style.size <= 0) fields.Fail("fontSize", "must be above 0");
}

void Label::SetText(std::string value) {
  if (value != text) Forget();
  text = std::move(value);
}

void Label::SetStyle(const TextStyle& value) {
  if (value != style) Forget();
  style = value;
}

void Label::SetColor(Color color) {
  // A colour leaves the size alone, so `measured` stays.
  if (std::exchange(style.color, color) != color) lines.reset();
}

Rect Label::ContentFrame(BoxSize known) const {
  const Vec2 border = padding.min + padding.max;
  const float width = style.wrap && known[0] ? std::max(0.f, *known[0] - border.x) : 0;
  if (!measured || measured->width != width) {
    measured = {width, TextLayout(text, style, {{}, {width, 0}}).Bounds().Extent() + kSlack};
  }
  // Puts the origin on the aligned side. An align value of 1 gives a pivot of 0.5, so a frame 100
  // wide runs from -50 to 50. The vertical part is turned over because y points up.
  const Vec2 pivot(float(style.align) / 2, 1 - float(style.anchor) / 2);
  const Vec2 extent = measured->extent + border;
  return {-extent * pivot, extent * (1.f - pivot)};
}

// On the node of a button, it is the button's caption and goes with the children.
void Label::Draw(Painter& painter, const WidgetLook& look) {
  Lines().Draw(painter, node->WorldTransform() * Transform::From(look.childShift),
               look.tint * look.childTint);
}

const TextLayout& Label::Lines() {
  // Layout changes the box without telling the label, so the area is compared at each use.
  if (!lines || linesArea.min != Area().min || linesArea.max != Area().max) {
    linesArea = Area();
    lines.emplace(text, style, Rect{linesArea.min + padding.min, linesArea.max - padding.max});
  }
  return *lines;
}

void Label::Forget() {
  measured.reset();
  lines.reset();
}

}  // namespace nine
