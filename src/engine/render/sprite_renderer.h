// One sprite in the world, with its pivot on the node.
#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace nine {

class SpriteRenderer final : public Renderer {
 public:
  // How it fills a `size` other than its own.
  enum class Mode { Stretched, Sliced, Tiled };

  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  // Turns it white, and lets that fade.
  void Flash(float seconds = 0.15f);

  Sprite sprite;
  Color color;
  Blend blend = Blend::Normal;
  bool flipX = false;
  bool flipY = false;
  Vec2 size;  // In world units. A side of 0 is the sprite's own. The pivot keeps its share of each side.
  Mode mode = Mode::Stretched;
  Vec2 tileOffset;  // In world units: moving it scrolls the tiles.

 private:
  Rect Area() const;
  Transform Place() const;

  float flash = 0;
  Tween flashing;
};

}  // namespace nine
