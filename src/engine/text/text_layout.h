// Text in the game's one typeface, measured, wrapped and placed in a box. Only Draw needs a GPU.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/data/palette.h"

namespace nine {

class Fields;
class Painter;

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
  float size = 48;  // The em, in the units of the box.
  Color color;
  float outline = 0.1f;  // In ems; 0 for none.
  Color outlineColor = palette::kInk;
  // In ems: how far the outline reaches further down, which lifts the letters off the page.
  float drop = 0.05f;
  TextAlign align = TextAlign::Centre;
  TextAnchor anchor = TextAnchor::Middle;
  float lineHeight = 1.15f;  // In ems.
  bool wrap = false;    // Breaks lines at spaces, or inside a word that is too long, to keep within the box.
  bool shrink = false;  // Makes the text as much smaller as it takes to fit the box.

  // Lists each of the above under its own name.
  void Describe(Fields& fields);
  bool operator==(const TextStyle&) const = default;
};

// Laying out costs more than drawing: keep one for as long as its text, style and box stay the same.
class TextLayout {
 public:
  TextLayout() = default;
  // `text` is UTF-8, and "\n" breaks a line. The box is y up. A side of length 0 sets no limit and only says
  // where the text is aligned to.
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box = {});

  // Of the lines, without the outline.
  const Rect& Bounds() const { return bounds; }
  int LineCount() const { return lineCount; }
  // The em, after any shrinking.
  float FittedSize() const { return style.size; }

  void Draw(Painter& painter, const Transform& place, Color tint = {}) const;

 private:
  struct Glyph {
    char32_t letter;
    Vec2 pen;
  };

  TextStyle style;
  std::vector<Glyph> glyphs;
  Rect bounds;
  int lineCount = 0;
};

// The width and height that `text` takes up, with no box to keep within.
Vec2 MeasureText(std::string_view text, const TextStyle& style);

}  // namespace nine
