// Text on the canvas: white with an ink outline unless told.
#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

namespace nine {

// It is as large as its text unless it is given a size, within which it shrinks to fit. With no width, the
// node marks the side that it is aligned to.
class Label final : public Widget {
 public:
  void Describe(Fields& fields) override;
  bool HasContent() const override { return true; }
  Rect ContentFrame(BoxSize known) const override;
  void Draw(Painter& painter, const WidgetLook& look) override;

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  Color GetColor() const { return style.color; }
  void SetColor(Color color);

  // Around the lines as they are drawn, in the node's own space.
  Rect TextBounds() { return Lines().Bounds(); }

 private:
  struct Measured {
    float width;  // That it was held to, or 0.
    Vec2 extent;
  };

  const TextLayout& Lines();
  void Forget();

  std::string text;
  TextStyle style{.shrink = true};
  Rect padding;  // min is left and bottom, max is right and top.
  mutable std::optional<Measured> measured;
  std::optional<TextLayout> lines;
  Rect linesArea;
};

}  // namespace nine
