// Text in the world: a name over a head, a number that floats up.
#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace nine {

// It turns and scales with its node, but never reads backwards under a figure that faces left.
class WorldText final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  void SetColor(Color color);

 private:
  const TextLayout& Layout() const;
  Transform Place() const;

  std::string text;
  TextStyle style{.size = 0.3f};
  Vec2 box;  // Around the node, to wrap or shrink within.
  mutable std::optional<TextLayout> layout;
};

}  // namespace nine
