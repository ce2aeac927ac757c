/*
 * Checks line breaking, shrinking, alignment and decoding through the measured size of the
 * laid-out text. Expected widths are themselves measured with the same font, so no font metrics
 * are written down here.
 */
#include "engine/text/text_layout.h"
#include "support/world_test.h"

namespace nine {
namespace {

using TextTest = WorldTest;

float WidthOf(std::string_view text) { return MeasureText(text, {}).x; }

// The text between two breaks must fit exactly: spaces at a break add no width, an empty line
// counts, and a word too long for the box is split, so "ooooo" at the width of "oo" gives 2 + 2 +
// 1 letters.
TEST_F(TextTest, BreaksLines) {
  const struct {
    const char* text;
    const char* widestLine;  // The box is just as wide.
    int lines;
  } cases[] = {
      {"", "", 0},        {"red light green", "red light", 2}, {"go   go", "go", 2}, {"go\n\ngo", "go", 3},
      {"ooooo", "oo", 3},
  };
  for (const auto& [text, widestLine, lines] : cases) {
    const TextLayout layout(text, {.wrap = true}, {{}, {WidthOf(widestLine), 0}});
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_FLOAT_EQ(layout.Bounds().Width(), WidthOf(widestLine)) << text;
  }
  // Even a box narrower than any letter gets one letter per line.
  EXPECT_EQ(TextLayout("abc", {.wrap = true}, {{}, {1, 0}}).LineCount(), 3);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndKeepsWordsWhole) {
  const Rect box{{0, 0}, {200, 120}};
  EXPECT_EQ(TextLayout("Go", {.shrink = true}, box).FittedSize(), 48);
  EXPECT_NEAR(TextLayout("Congratulations", {.shrink = true}, box).Bounds().Width(), 200, 0.1f);
  // With shrink the word gets smaller instead of being split.
  EXPECT_EQ(TextLayout("Congratulations", {.wrap = true, .shrink = true}, box).LineCount(), 1);

  const Rect lines =
      TextLayout("Hold anywhere to run and let go to stop", {.wrap = true, .shrink = true}, box).Bounds();
  EXPECT_TRUE(box.Contains(lines.min) && box.Contains(lines.max));
  // Guards against shrinking too far: the lines must still fill over two thirds of the height of
  // 120.
  EXPECT_GT(lines.Height(), 80);
}

TEST_F(TextTest, AlignsInItsBox) {
  const Rect box{{10, 20}, {410, 220}};
  const auto placed = [&](TextAlign align, TextAnchor anchor) {
    return TextLayout("Go", {.align = align, .anchor = anchor}, box).Bounds();
  };
  // The bottom is the box's min, as y points up.
  EXPECT_LT(Distance(placed(TextAlign::Left, TextAnchor::Bottom).min, box.min), 0.01f);
  EXPECT_LT(Distance(placed(TextAlign::Right, TextAnchor::Top).max, box.max), 0.01f);
}

TEST_F(TextTest, ReadsUtf8AndSurvivesBrokenBytes) {
  EXPECT_NEAR(WidthOf("é"), WidthOf("e"), 0.5f);
  for (const char* unknown : {"\xff", "\x80", "\xe2\x82", "漢"}) EXPECT_EQ(WidthOf(unknown), WidthOf("?"));
  // The first byte announces a pair, but z cannot complete it. Only that byte is replaced, and z
  // is kept.
  EXPECT_EQ(WidthOf("\xc3z"), WidthOf("?z"));
}

}  // namespace
}  // namespace nine
