/*
 * Draws text at its node from a layout that is built on first need and then kept. SetText and
 * SetStyle drop it when the value really differs, so setting the same text each frame costs no new
 * layout.
 */
#include "engine/text/world_text.h"

namespace nine {

void WorldText::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("text", text);
  fields.Optional("box", box);
  style.Describe(fields);
}

Rect WorldText::Bounds() const {
  const Rect& lines = Layout().Bounds();
  const float outline = (style.outline + style.drop) * style.size;
  return Place().Bounds({lines.min - outline, lines.max + outline});
}

void WorldText::Draw(Painter& painter) { Layout().Draw(painter, Place(), Faded({})); }

void WorldText::SetText(std::string value) {
  if (value != text) layout.reset();
  text = std::move(value);
}

void WorldText::SetStyle(const TextStyle& value) {
  if (value != style) layout.reset();
  style = value;
}

void WorldText::SetColor(Color color) {
  TextStyle recoloured = style;
  recoloured.color = color;
  SetStyle(recoloured);
}

const TextLayout& WorldText::Layout() const {
  if (!layout) layout.emplace(text, style, Rect::Around({}, box));
  return *layout;
}

Transform WorldText::Place() const {
  Transform place = node->WorldTransform();
  // Turning the x axis round undoes the mirroring; Bounds and Draw both go through here, so they
  // agree.
  if (place.Mirrors()) place.x = -place.x;
  return place;
}

}  // namespace nine
