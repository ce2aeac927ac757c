/*
 * Builds small screens from JSON, lets the layout run, and compares the resulting places with
 * figures worked out by hand. The canvas has its origin in the middle with y pointing up, and
 * starts at 1920 by 1080 units, so its top right corner is (960, 540). Places are read from nodes
 * and sizes from boxes. After changing a node, a label or the window, a test calls Step before it
 * measures, so that the layout has a frame in which to catch up.
 */
#include "engine/camera/view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace nine {
namespace {

using UiLayout = UiTest;

// The group stays inactive throughout, so hidden nodes must be laid out too. From the corner at
// (960, 540) the offset (-100, -50) leads to (860, 490).
TEST_F(UiLayout, AnchorsFollowTheWindowEvenWhileHidden) {
  Show(R"({ "name": "Group", "active": false, "children": [
    { "name": "Corner", "position": [-100, -50], "components": { "Box": { "anchor": "top-right", "size": 80 } } },
    { "name": "Strip", "components": { "Box": { "anchor": "stretch-bottom", "height": 200, "margin": [10, 0, 30, 0] } } }
  ] })");
  EXPECT_THAT(At("Corner").Position(), IsAt(860, 490));

  // Each window is paired with the canvas it should give. 1280 by 1024 is scaled by 1.5 to make
  // the width 1920, which leaves 1536 for the height; 1560 by 720 is scaled by 1.5 to make the
  // height 1080, which leaves 2340 for the width.
  const std::pair<Size, Vec2> shapes[] = {
      {{1280, 1024}, {1920, 1536}}, {{1920, 1080}, {1920, 1080}}, {{1560, 720}, {2340, 1080}}};
  for (const auto& [window, units] : shapes) {
    SetWindowSize(window);
    Step();
    const Vec2 half = units / 2.f;
    EXPECT_THAT(At("Corner").Position(), IsAt(half.x - 100, half.y - 50));
    EXPECT_THAT(At("Corner").LocalPosition(), IsAt(-100, -50));
    // The margin's first number is taken from the left and its third from the right.
    EXPECT_THAT(The<Box>("Strip").CanvasArea().min, IsAt(10 - half.x, -half.y));
    EXPECT_THAT(The<Box>("Strip").CanvasArea().max, IsAt(half.x - 30, 200 - half.y));
    // Window pixels count downwards from the top, so the canvas's top right corner has a window y
    // of 0.
    EXPECT_THAT(CanvasToWindow(half), IsAt(window.x, 0));
    EXPECT_THAT(WorldToCanvas(VisibleWorld().min), IsAt(-half.x, -half.y));
  }
}

// Reads a place at the earliest moment a screen could.
struct EarlyReader : Component {
  // Runs inside Instantiate, before any Step, so the parent's rectangle must already be known when
  // a child's place is asked for.
  void OnCreate() override { seen = node->Find("Mark")->Position(); }
  Vec2 seen;
};

TEST_F(UiLayout, PlacesAreRightWhileANewScreenIsCreated) {
  PerRun<Registry>().Add<EarlyReader>();
  Show("");
  Step();
  Assets().Supply("prefabs/screen.json", R"({
    "components": { "EarlyReader": {}, "Mask": { "anchor": "stretch", "margin": 100 } },
    "children": [{ "name": "Mark", "components": { "Box": { "anchor": "left", "size": 0 } } }] })");
  // The mask's left edge is at -960 + 100 = -860, and the mark sits on it.
  EXPECT_THAT(Instantiate("screen", canvas).Get<EarlyReader>()->seen, IsAt(-860, 0));
}

TEST_F(UiLayout, RowsAndColumnsFitAndCloseUpAroundTheirShownChildren) {
  Show(
      R"({ "name": "Column", "components": { "Column": { "spacing": 10, "padding": 5, "align": "left", "pivot": "top-left" } },
    "children": [
      { "name": "Row", "components": { "Row": { "spacing": 20 } }, "children": [
        { "name": "A", "components": { "Box": { "size": [100, 40] } } },
        { "name": "Badge", "components": { "Box": { "size": 500, "loose": true } } },
        { "name": "B", "components": { "Box": { "size": [60, 80] } } }] },
      { "name": "Rule", "components": { "Box": { "anchor": "stretch-x", "height": 10 } } }] })");
  // The row is 100 + 20 + 60 = 180 wide and 80 high. Padding makes the column 190 wide, and 5 + 80
  // + 10 + 10 + 5 = 110 high.
  EXPECT_THAT(The<Box>("Column").GetSize(), IsAt(190, 110));
  EXPECT_THAT(At("A").Position(), IsAt(55, -45));
  EXPECT_THAT(At("B").Position(), IsAt(155, -45));
  // A loose child takes no room in the row and is centred on it: 5 + 180 / 2 = 95.
  EXPECT_THAT(At("Badge").Position(), IsAt(95, -45));
  EXPECT_THAT(At("Rule").Position(), IsAt(95, -100));
  EXPECT_FLOAT_EQ(The<Box>("Rule").Width(), 180);

  At("A").SetActive(false);
  Step();
  EXPECT_THAT(At("B").Position(), IsAt(35, -45));
  // The stretched rule follows the column's width without holding it open, so it shrinks with the
  // row to B's 60.
  EXPECT_FLOAT_EQ(The<Box>("Rule").Width(), 60);
}

TEST_F(UiLayout, AGridFillsInReadingOrderAndCentresItsLastRow) {
  Show(R"({ "components": { "Grid": { "columns": 2, "cell": [100, 50], "spacing": 10 } }, "children": [
    { "name": "A", "components": { "Box": {} } }, { "name": "B", "components": { "Box": {} } },
    { "name": "C", "components": { "Box": {} } }] })");
  // Two cells and a gap span 210 by 110, which puts the first cell's centre at (-105 + 50, 55 -
  // 25).
  EXPECT_THAT(At("A").Position(), IsAt(-55, 30));
  EXPECT_THAT(At("B").Position(), IsAt(55, 30));
  EXPECT_THAT(At("C").Position(), IsAt(0, -30));
  EXPECT_THAT(The<Box>("C").GetSize(), IsAt(100, 50));
}

TEST_F(UiLayout, ContentGivesTheSidesThatAreLeftOut) {
  Show(R"({ "name": "Hand", "components": { "Image": { "sprite": "ui/kit/hand" } } },
          { "name": "Wide", "components": { "Image": { "sprite": "ui/kit/hand", "width": 420 } } },
          { "name": "Score", "components": { "Label": { "text": "9", "align": "right" } } },
          { "name": "Story", "components": { "Label": { "text": "one two three", "width": 170, "wrap": true } } })");
  const Rect frame = Sprite("ui/kit/hand").Frame();
  EXPECT_THAT(The<Box>("Hand").Area().min, IsAt(frame.min.x, frame.min.y));
  EXPECT_NEAR(The<Box>("Wide").Height(), 420 * frame.Height() / frame.Width(), 0.1);
  EXPECT_GT(The<Box>("Story").Height(), 1.5f * The<Box>("Score").Height());

  const float narrow = The<Box>("Score").Width();
  The<Label>("Score").SetText("9999");
  Step();
  EXPECT_GT(The<Box>("Score").Width(), 3 * narrow);
  // The label is aligned right, so longer text grows to the left and its right edge stays at 0.
  EXPECT_FLOAT_EQ(The<Box>("Score").Area().max.x, 0);
}

TEST_F(UiLayout, ACoinKeepsItsPlaceWhenMovedUnderAnotherParent) {
  Show(R"({ "name": "Holder", "components": { "Box": { "size": 400, "pivot": "bottom-left" } } },
          { "name": "Coin", "position": [30, 40], "components": { "Box": { "size": 10 } } })");
  At("Coin").SetParent(&At("Holder"));
  Step();
  // The holder's middle is at (200, 200), not at the origin, so the coin's offset has to be worked
  // out anew for it to stay put through the next layout.
  EXPECT_THAT(At("Coin").Position(), IsAt(30, 40));
}

}  // namespace
}  // namespace nine
