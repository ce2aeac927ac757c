/*
 * Hands each sprite to the painter's Foresee under the node's world transform, and gives bounds
 * that cover them all there.
 */
#include "engine/render/foresight.h"

#include <optional>

#include "engine/render/painter.h"

namespace nine {

void Foresight::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Required("sprites", sprites);
}

Rect Foresight::Bounds() const {
  // Starts from the first sprite's own rectangle, so that no empty Rect is counted in.
  std::optional<Rect> bounds;
  for (const Sprite& sprite : sprites) {
    const Rect own = node->WorldTransform().Bounds(sprite.Bounds());
    bounds = bounds ? bounds->Including(own.min).Including(own.max) : own;
  }
  return bounds.value_or(Rect{});
}

void Foresight::Draw(Painter& painter) {
  for (const Sprite& sprite : sprites) painter.Foresee(sprite, node->WorldTransform());
}

}  // namespace nine
