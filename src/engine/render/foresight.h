// Sprites that the scene will show later where this node stands, such as a piece of the level that is made in
// the middle of play. They are loaded with the scene's first frame, behind the curtain, rather than in the
// frame that first shows them; nothing is drawn.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace nine {

// Put it where the sprites will be drawn, at the scale they will be drawn at: they are loaded at the size
// that this node gives them.
class Foresight final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  std::vector<Sprite> sprites;
};

}  // namespace nine
