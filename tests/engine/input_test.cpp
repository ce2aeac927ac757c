/*
 * Checks how fed events become what a game can ask of the input during one frame. Events are fed
 * first and BeginFrame then makes them current, so the queries tell of the latest batch plus what
 * is still held from earlier ones. The fixture keeps one InputState for a whole test, so later
 * frames build on earlier ones.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace nine {
namespace {

using enum PointerAction;

struct PlayerInput : testing::Test {
  void Frame(std::initializer_list<Event> events = {}) {
    for (const Event& event : events) input.Feed(event);
    input.BeginFrame();
  }

  InputState input;
};

TEST_F(PlayerInput, ATapWithinOneFrameShowsBothEndsWhereItHappened) {
  // The move comes after the release, so the reported position must stay at (5, 6) rather than
  // jump to (90, 90).
  Frame({PointerEvent{Down, {5, 6}}, PointerEvent{Up, {5, 6}}, PointerEvent{Move, {90, 90}},
         KeyEvent{Key::Space, true}, KeyEvent{Key::Space, false}});
  EXPECT_TRUE(input.PointerDown() && input.PointerUp() && !input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vec2(5, 6));
  EXPECT_TRUE(input.KeyDown(Key::Space) && input.KeyUp(Key::Space) && !input.KeyHeld(Key::Space));

  Frame();
  EXPECT_FALSE(input.PointerDown() || input.PointerUp() || input.KeyDown(Key::Space));
  EXPECT_TRUE(input.Pointers().empty());
}

TEST_F(PlayerInput, ASecondFingerNeverDisturbsThePrimaryPointer) {
  Frame({PointerEvent{Down, {1, 1}, 1}});
  Frame({PointerEvent{Down, {2, 2}, 2}});
  input.MarkOverWidget(2);
  EXPECT_FALSE(input.PointerDown() || input.PointerOverWidget());
  ASSERT_EQ(input.Pointers().size(), 2u);
  EXPECT_TRUE(input.Pointers()[1].down && input.Pointers()[1].overWidget);

  Frame({PointerEvent{Up, {1, 1}, 1}, PointerEvent{Move, {3, 3}, 2}});
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), Vec2(1, 1));
  // The second finger is not promoted once the primary one has lifted, so its own release is no
  // PointerUp.
  Frame({PointerEvent{Up, {3, 3}, 2}});
  EXPECT_FALSE(input.PointerUp());
}

TEST_F(PlayerInput, AxesFollowArrowsAndLettersAndIgnoreRepeats) {
  Frame({KeyEvent{Key::D}, KeyEvent{Key::Right}, KeyEvent{Key::S}});
  EXPECT_EQ(Vec2(input.Axis("Horizontal"), input.Axis("Vertical")), Vec2(1, -1));
  // D comes again without a release, so it is a repeat and no new press. S is still held from the
  // frame before, and Up cancels it: -1 + 1 = 0.
  Frame({KeyEvent{Key::D}, KeyEvent{Key::Up}});
  EXPECT_EQ(Vec2(input.Axis("Horizontal"), input.Axis("Vertical")), Vec2(1, 0));
  EXPECT_FALSE(input.KeyDown(Key::D));
}

TEST_F(PlayerInput, LosingTheFocusLetsEverythingGo) {
  Frame({PointerEvent{Down, {1, 1}}, KeyEvent{Key::W}});
  Frame({FocusEvent{false}});
  EXPECT_TRUE(input.PointerUp() && input.KeyUp(Key::W) && !input.Focused());
  EXPECT_EQ(input.Events().size(), 3u);
}

TEST_F(PlayerInput, HiddenInputReachesOnlyTheUi) {
  Frame({PointerEvent{Down, {1, 1}}});
  input.SetHidden(true);
  Frame();
  EXPECT_TRUE(input.PointerUp());

  // Hiding has already let go of the first press, and these three events show up in Events()
  // alone.
  Frame({PointerEvent{Up, {1, 1}}, PointerEvent{Down, {2, 2}}, TextEvent{"x"}});
  EXPECT_FALSE(input.PointerDown() || input.PointerHeld());
  EXPECT_EQ(input.TypedText(), "");
  EXPECT_EQ(input.Events().size(), 3u);

  input.SetHidden(false);
  Frame({PointerEvent{Up, {2, 2}}});
  EXPECT_FALSE(input.PointerUp()) << "the tap that closed the advert fell through";
}

}  // namespace
}  // namespace nine
