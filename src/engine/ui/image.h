// A sprite, or a plain colour, on the canvas.
#pragma once

#include "engine/render/painter.h"
#include "engine/ui/widget.h"

namespace nine {

// It is as large as its sprite, with the sprite's pivot on the node, unless it is given a size. Given one
// side, the other follows. A sprite that has borders is nine-sliced.
class Image final : public Widget {
 public:
  // Where a fill grows from, or which way it sweeps from the top.
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

  void Describe(Fields& fields) override;
  bool HasContent() const override { return !plain; }
  Rect ContentFrame(BoxSize known) const override;
  bool BlocksPointer() const override { return blocks; }
  void Draw(Painter& painter, const WidgetLook& look) override;

  Sprite GetSprite() const { return sprite; }
  // For a picture made while the game runs, see Sprite::FromImage.
  void SetSprite(Sprite value);
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  // From 0 to 1.
  float Fill() const { return fill; }
  void SetFill(float value) { fill = Clamp01(value); }

  // KillTweens stops it.
  Tween FillTo(float value, Pace pace);

  FillFrom fillFrom = FillFrom::Left;
  bool keepAspect = false;  // Fits the sprite inside the box rather than stretching it.
  bool tiled = false;
  Vec2 tileOffset;
  float spriteScale = 1;  // Of nine-slice borders and of tiles.
  bool blocks = false;
  Blend blend = Blend::Normal;

 private:
  Rect Shown(Sprite picture);
  Rect FilledPart() const;

  Sprite sprite;
  Color color;
  float fill = 1;
  bool plain = false;  // It was given a colour and no sprite.
};

}  // namespace nine
