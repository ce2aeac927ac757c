/*
 * Drives scrolling and snapping lists with drags, flicks, the wheel and taps, then checks where
 * the buttons stand and which signals were heard. Clicks are recorded under the button's name and
 * the end of a movement as "settled", in one shared record that TakeHeard empties, so each check
 * sees what came since the last. In a column, button 0 starts at y = 100 and button 1 at -100,
 * with the rest 200 apart below them.
 */
#include "engine/ui/button.h"
#include "engine/ui/snap_list.h"
#include "engine/ui/survey.h"
#include "support/ui_test.h"

namespace nine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A list 400 across of ten buttons 200 across, named and captioned 0 to 9.
class UiList : public UiTest {
 protected:
  // `fields` is pasted straight after the size, so unless it is empty it must begin with a comma.
  // Doubled braces come out of fmt::format as single ones.
  template <class List>
  List& ShowList(std::string_view fields, std::string_view layout) {
    std::string items;
    for (int i = 0; i < 10; ++i) {
      items += fmt::format(
          R"({}{{ "name": "{}", "components": {{ "Button": {{ "size": 200 }}, "Label": {{ "text": "{}" }} }} }})",
          i ? "," : "", i, i);
    }
    Show(fmt::format(R"({{ "name": "List", "components": {{ "{}": {{ "size": 400 {} }} }},
                           "children": [{{ "components": {{ "{}": {{}} }}, "children": [{}] }}] }})",
                     TypeName<List>(), fields, layout, items));
    for (const Ref<Button>& button : canvas->GetAllBelow<Button>()) Hear(button->clicked, button->node->name);
    Hear(The<List>("List").settled, "settled");
    Step();
    return The<List>("List");
  }
};

TEST_F(UiList, ADragIsTakenFromTheButtonItBeganOnButAWobbleIsNot) {
  ShowList<ScrollList>("", "Column");
  Drag({0, -100}, {5, -90}, 3);
  Up({5, -90});
  EXPECT_THAT(TakeHeard(), ElementsAre("1"));

  Drag({0, -100}, {0, 50}, 5);
  // Holding still before letting go takes the speed out of the drag, so the list stays where it
  // was put: -100 + 150 = 50.
  Step(0.5f);
  Up({0, 50});
  Step(1);
  EXPECT_THAT(TakeHeard(), ElementsAre("settled"));
  EXPECT_THAT(At("1").Position(), IsAt(0, 50));
}

TEST_F(UiList, ItCoastsAfterAFlickAndSpringsBackFromItsEnds) {
  ScrollList& list = ShowList<ScrollList>("", "Column");
  Drag({0, 100}, {0, -500}, 10);
  // The pointer went 600 down, but past its end the list gives way only in part, so button 0 stops
  // short of -500.
  EXPECT_LT(At("0").Position().y, 50);
  EXPECT_GT(At("0").Position().y, -200);
  Up({0, -500});
  Step(1);
  EXPECT_THAT(At("0").Position(), IsAt(0, 100));

  Drag({0, -100}, {0, 100}, 8);
  Up({0, 100});
  Step(3);
  // The finger moved the list by 200; passing 500 takes more than 400 from the start, and the rest
  // is coasting.
  EXPECT_GT(At("0").Position().y, 500);
  EXPECT_FALSE(list.IsMoving());

  Send(WheelEvent{{0, -100}});
  Step(1);
  EXPECT_THAT(At("9").Position(), IsAt(0, -100));
}

TEST_F(UiList, WhatIsScrolledAwayIsNeitherSeenNorPressed) {
  ScrollList& list = ShowList<ScrollList>("", "Column");
  // Button 3 is at y = -500, inside the window but below the list's lower edge at -200.
  Tap(At("3").Position());
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_THAT(VisibleTexts(), ElementsAre("0", "1"));

  ScrollIntoView(At("7"));
  EXPECT_THAT(At("7").Position(), IsAt(0, -100));
  Tap(WindowToCanvas(TapPixel(*ControlsNamed("7").at(0)).value()));
  EXPECT_THAT(TakeHeard(), ElementsAre("7"));

  // As in a popup that has only just begun to open.
  list.node->SetScale(0);
  // The position counts from the bottom. Ten buttons in a 400 window leave 1600 to scroll, so 0.25
  // is 1200 down from the top, and 100 - 6 * 200 + 1200 = 100. A scale of 0 must not spoil that
  // sum.
  list.SetNormalizedPosition(0.25f);
  list.node->SetScale(1);
  EXPECT_THAT(At("6").Position(), IsAt(0, 100));
}

TEST_F(UiList, ASnapListRestsOnAnItem) {
  SnapList& list = ShowList<SnapList>(R"(, "horizontal": true, "selected": 4)", "Row");
  EXPECT_THAT(At("4").Position(), IsAt(0, 0));

  Drag({150, 0}, {-180, 0}, 10);
  Step(0.5f);
  Up({-180, 0});
  Step(1);
  // The drag covers 330, or 1.65 buttons, so from 4 the nearest one is 6.
  EXPECT_EQ(list.Selected(), 6);
  EXPECT_THAT(At("6").Position(), IsAt(0, 0));
  EXPECT_THAT(TakeHeard(), ElementsAre("settled"));

  // A choice survives the list being closed over it.
  list.Select(99);
  list.node->SetActive(false);
  // An index past the end is held to the last, 9. Closing the list finishes the move at once, with
  // no Step between.
  EXPECT_THAT(TakeHeard(), ElementsAre("settled"));
  EXPECT_THAT(At("9").Position(), IsAt(0, 0));
}

TEST_F(UiList, AFlickTurnsOnePage) {
  SnapList& list = ShowList<SnapList>(R"(, "horizontal": true, "paged": true)", "Row");
  list.selectionChanged.Connect(canvas, [&](int page) { heard.push_back(fmt::format("page {}", page)); });
  // 90 is less than half a button, so it is the speed that turns the page and not the distance.
  Drag({0, 0}, {-90, 0}, 2);
  Up({-90, 0});
  Step(1);
  EXPECT_THAT(TakeHeard(), ElementsAre("page 1", "settled"));
}

}  // namespace
}  // namespace nine
