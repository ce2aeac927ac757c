#include "engine/text/text_layout.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/text/typeface.h"

namespace nine {
namespace {

constexpr char32_t kStandIn = '?';     // For broken UTF-8, and for letters that the typeface lacks.
constexpr float kTracking = 0.025f;    // In ems: outlined letters need a little more air than bare ones.
constexpr float kWordSpacing = 0.06f;  // And so do words.
// Wrapped text is tried ever smaller, since each size breaks differently.
constexpr float kShrinkStep = 0.95f;
constexpr int kMostShrinkSteps = 40;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kTolerance = 1e-3f;  // In ems, so that text fits a box made from its own measure.

char32_t TakeLetter(std::string_view& text) {
  const auto first = uint8_t(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return kStandIn;
  char32_t letter = first & (0x7f >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return kStandIn;
    letter = letter << 6 | (text.front() & 0x3f);
  }
  return letter;
}

// Lengths are in ems.
struct Letter {
  char32_t code;
  float gap;  // From the end of the letter before.
  float advance;
};

struct Line {
  size_t begin;
  size_t end;
  float width;
};

std::vector<Letter> Measure(std::string_view text) {
  const platform::Font& font = TheTypeface();
  std::vector<Letter> letters;
  while (!text.empty()) {
    char32_t code = TakeLetter(text);
    if (code == '\r') continue;
    if (code != '\n' && !font.Has(code)) code = code == '\t' ? ' ' : kStandIn;
    const float kerning = letters.empty() ? 0 : font.Kerning(letters.back().code, code);
    letters.push_back({code, kerning + kTracking, font.Advance(code) + (code == ' ' ? kWordSpacing : 0)});
  }
  return letters;
}

// As many letters from `begin` as fit `limit`, and always at least one.
Line TakeLine(const std::vector<Letter>& letters, size_t begin, float limit) {
  Line line{begin, begin, 0};
  Line toLastWord = line;
  for (; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
    const Letter& letter = letters[line.end];
    const bool first = line.end == begin;
    if (letter.code == ' ' && !first && letters[line.end - 1].code != ' ') toLastWord = line;
    const float width = line.width + (first ? 0 : letter.gap) + letter.advance;
    if (width > limit + kTolerance && !first) return toLastWord.end > begin ? toLastWord : line;
    line.width = width;
  }
  return line;
}

struct Paragraph {
  Paragraph(const std::vector<Letter>& letters, float limit) {
    for (size_t next = 0; next < letters.size();) {
      const Line& line = lines.emplace_back(TakeLine(letters, next, limit));
      width = std::max(width, line.width);
      next = line.end;
      while (next < letters.size() && letters[next].code == ' ') ++next;
      if (next < letters.size() && letters[next].code == '\n') ++next;
      splitsAWord |= next == line.end && next < letters.size();
    }
  }

  std::vector<Line> lines;
  float width = 0;
  bool splitsAWord = false;
};

// Breaks the letters into lines, lowering style.size if it may and must.
Paragraph Fit(const std::vector<Letter>& letters, TextStyle& style, Vec2 box) {
  const Vec2 room(box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit);
  for (int step = 0;; ++step, style.size *= kShrinkStep) {
    Paragraph paragraph(letters, style.wrap ? room.x / style.size : kNoLimit);
    if (!style.shrink) return paragraph;
    const float largest =
        std::min(room.x / paragraph.width, room.y / (paragraph.lines.size() * style.lineHeight));
    const bool fits = style.size * (1 - kTolerance) <= largest && !paragraph.splitsAWord;
    if (fits || !style.wrap || step == kMostShrinkSteps) {
      style.size = std::min(style.size, largest);
      return paragraph;
    }
  }
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("color", color);
  fields.Optional("outline", outline);
  fields.Optional("outlineColor", outlineColor);
  fields.Optional("drop", drop);
  fields.Optional("align", align);
  fields.Optional("anchor", anchor);
  fields.Optional("lineHeight", lineHeight);
  fields.Optional("wrap", wrap);
  fields.Optional("shrink", shrink);
  if (size <= 0) fields.Fail("size", "must be above 0");
}

TextLayout::TextLayout(std::string_view text, const TextStyle& wanted, const Rect& box) : style(wanted) {
  const std::vector<Letter> letters = Measure(text);
  const Paragraph paragraph = Fit(letters, style, box.Extent());
  lineCount = int(paragraph.lines.size());

  // The share of the spare room that goes to the left of the text, and above it.
  const Vec2 share = Vec2(int(style.align), int(style.anchor)) / 2.f;
  const float lineHeight = style.lineHeight * style.size;
  const Vec2 extent(paragraph.width * style.size, lineCount * lineHeight);
  bounds.min = box.min + (box.Extent() - extent) * Vec2(share.x, 1 - share.y);
  bounds.max = bounds.min + extent;

  // Capitals and digits sit in the middle of their line.
  float baseline = bounds.max.y - (lineHeight + TheTypeface().CapHeight() * style.size) / 2;
  for (const Line& line : paragraph.lines) {
    float x = bounds.min.x + (paragraph.width - line.width) * style.size * share.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) x += letters[i].gap * style.size;
      if (letters[i].code != ' ') glyphs.push_back({letters[i].code, {x, baseline}});
      x += letters[i].advance * style.size;
    }
    baseline -= lineHeight;
  }
}

void TextLayout::Draw(Painter& painter, const Transform& place, Color tint) const {
  const auto drawAll = [&](float outline, float drop, Color color) {
    for (const Glyph& glyph : glyphs) {
      const Transform pen = Transform::From(glyph.pen - Vec2(0, drop * style.size), 0, Vec2(style.size));
      painter.DrawGlyph(glyph.letter, outline, place * pen, {color});
    }
  };
  if (style.outline > 0) {
    // The outline lies under the letters, in two layers, and would turn fading text dark if it faded no
    // faster.
    Color ink = style.outlineColor * tint;
    ink.a *= style.color.a * style.color.a * tint.a;
    if (style.drop != 0) drawAll(style.outline, style.drop, ink);
    drawAll(style.outline, 0, ink);
  }
  drawAll(0, 0, style.color * tint);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
  return TextLayout(text, style).Bounds().Extent();
}

}  // namespace nine
