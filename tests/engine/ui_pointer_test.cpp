/*
 * Feeds pointers, keys and typed text to the controls and checks who answers, in what order, and
 * that nobody answers twice. A control that takes a press holds that pointer until it is released,
 * wherever it goes meanwhile. Signals go into one record in the order they are sent, which is how
 * the tests tell one finger's release from another's. The second half works the toggle, slider,
 * text field and joystick in the same way, on screens of their own.
 */
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/ui_system.h"
#include "support/ui_test.h"

namespace nine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A play area with a button on it, and a popup that can cover both.
class UiPointer : public UiTest {
 protected:
  static constexpr Vec2 kButton{0, 0};
  static constexpr Vec2 kField{-500, 0};

  // The field spans 700 to each side and 400 up and down. kField lies on it clear of the button,
  // while (900, 500) is on the canvas but off the field. Cover comes last and so lies on top once
  // it is made active.
  UiPointer() {
    Show(R"({ "name": "Field", "components": { "TouchArea": { "size": [1400, 800] } } },
            { "name": "Fire", "prefab": "ui/button", "components": { "Button": { "key": "Space" } } },
            { "name": "Cover", "prefab": "ui/dim", "active": false })");
    Hear(The<TouchArea>("Field").pressed, "press");
    Hear(The<TouchArea>("Field").released, "release");
    Hear(The<Button>("Fire").clicked, "click");
  }
};

TEST_F(UiPointer, TheTopControlKeepsAPointerUntilItIsReleased) {
  Hear(PerRun<UiSystem>().clickSound, "sound");
  Tap(kButton);
  EXPECT_THAT(TakeHeard(), ElementsAre("sound", "click"));

  Down(kButton);
  Up(kField);
  // Let go away from the button, a press gives no click, and the field does not take over a
  // pointer that it did not get first.
  EXPECT_THAT(TakeHeard(), IsEmpty());

  Down(kField);
  Move({900, 500});
  // Nothing lies under (900, 500), but the field still holds the pointer.
  EXPECT_TRUE(Input().PointerOverWidget());
  Up(kButton);
  EXPECT_THAT(TakeHeard(), ElementsAre("press", "release"));

  Down({900, 500});
  EXPECT_FALSE(Input().PointerOverWidget());
  Up(kButton);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(UiPointer, FingersWorkAtOnceButAControlAnswersOnlyItsFirst) {
  Down(kField, 1);
  Down(kButton, 2);
  Down(kField, 3);
  Up(kField, 3);
  Up(kButton, 2);
  Up(kField, 1);
  // Had finger 3 been heeded, its release would have come before the click.
  EXPECT_THAT(TakeHeard(), ElementsAre("press", "click", "release"));
}

TEST_F(UiPointer, NeitherTapNorKeyReachesWhatIsCoveredOrDisabled) {
  const auto tryBoth = [&] {
    Tap(kButton);
    Press(Key::Space);
    return TakeHeard();
  };
  At("Cover").SetActive(true);
  EXPECT_THAT(tryBoth(), IsEmpty());
  EXPECT_THAT(TapTargets(), IsEmpty());

  At("Cover").SetOpacity(0);
  // A cover with no opacity blocks nothing, so the tap and the key give one click each.
  EXPECT_THAT(tryBoth(), ElementsAre("click", "click"));

  The<Button>("Fire").SetInteractable(false);
  // A disabled button still stops the tap: the field beneath it hears no press.
  EXPECT_THAT(tryBoth(), IsEmpty());
  const std::vector<TapTarget> targets = TapTargets();
  ASSERT_EQ(targets.size(), 1u);
  // The field's middle is under the button, so its target must be a pixel elsewhere on it. The
  // pixel is in window units, and Tap takes canvas units.
  Tap(WindowToCanvas(targets[0].pixel));
  EXPECT_THAT(TakeHeard(), ElementsAre("press", "release"));
}

TEST_F(UiPointer, AHigherCanvasComesFirstWhateverItsPlaceInTheTree) {
  // The cover is put first in the tree and the new button after it, so sibling order alone would
  // leave that button on top.
  Make(R"({ "components": { "Canvas": { "sortingOrder": 5 } }, "children": [{ "prefab": "ui/dim" }] })")
      .SetSiblingIndex(0);
  Make(
      R"({ "components": { "Canvas": { "sortingOrder": 1 } }, "children": [{ "name": "Late", "prefab": "ui/button" }] })");
  EXPECT_THAT(TapTargets(), IsEmpty());
}

TEST_F(UiPointer, APressThatIsCutShortReleasesButNeverClicks) {
  const std::function<void()> interruptions[] = {[&] { Input().Feed(FocusEvent{false}); },
                                                 [&] { canvas->SetActive(false); }};
  // Both rounds share one screen, so an interruption that left a press behind would show up in the
  // next round. The two Up calls come after the release has been told and must add nothing.
  for (const auto& interrupt : interruptions) {
    Down(kField, 1);
    Down(kButton, 2);
    interrupt();
    Step();
    canvas->SetActive(true);
    Up(kField, 1);
    Up(kButton, 2);
    EXPECT_THAT(TakeHeard(), ElementsAre("press", "release"));
  }

  Down(kButton);
  At("Fire").Destroy();
  Step();
  Up(kButton);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // With the button gone, the field is what lies under the pointer.
  EXPECT_TRUE(Input().PointerOverWidget());
}

TEST_F(UiPointer, AButtonThatDestroysItsScreenClicksOnceForTwoTapsInAFrame) {
  The<Button>("Fire").OnClick(canvas, [&] { canvas->Destroy(); });
  // Both taps are fed before the one Step, so the second arrives in the frame in which the first
  // click destroyed the screen.
  for (const auto action : {PointerAction::Down, PointerAction::Up, PointerAction::Down, PointerAction::Up}) {
    Input().Feed(PointerEvent{action, CanvasToWindow(kButton)});
  }
  Step();
  Tap(kButton);
  EXPECT_THAT(TakeHeard(), ElementsAre("click"));
  // The reference empties itself when its node is destroyed.
  EXPECT_FALSE(canvas);
}

using UiControls = UiTest;

TEST_F(UiControls, TogglesAndSlidersTellOfThePlayerButNotOfTheCode) {
  Show(R"({ "name": "Music", "prefab": "ui/toggle", "position": [0, 300] },
          { "name": "Volume", "prefab": "ui/slider", "components": { "Slider": { "width": 400, "min": 10, "max": 20 } } })");
  Toggle& toggle = The<Toggle>("Music");
  Slider& slider = The<Slider>("Volume");
  Hear(toggle.changed, "toggle");
  Hear(slider.changed, "slider");
  toggle.SetOn(false);
  slider.SetValue(99);
  // Values set from code are held to the range, so 99 becomes 20.
  EXPECT_EQ(slider.Value(), 20);
  EXPECT_FALSE(At("Music/whenOn").IsActive());

  Tap({0, 300});
  Tap({-100, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("toggle", "slider"));
  EXPECT_TRUE(toggle.IsOn());
  // The slider runs from -200 to 200, so -100 is a quarter of the way: 10 + 0.25 * 10 = 12.5.
  EXPECT_NEAR(slider.Value(), 12.5, 0.01);
  EXPECT_THAT(At("Volume/knob").Position(), IsAt(-100, 0));
}

TEST_F(UiControls, ATextFieldFiltersWhatIsTypedAndReportsTheEndOnce) {
  Show(
      R"({ "name": "Number", "prefab": "ui/text_field", "components": { "TextField": { "digitsOnly": true, "maxLength": 3 } } })");
  TextField& field = The<TextField>("Number");
  field.edited.Connect(canvas, [&](std::string text) { heard.push_back(text); });
  field.SetText("456");

  Send(TextEvent{"1"});
  Tap({});
  Send(TextEvent{"7x-"});
  Send(TextEvent{"890"});
  Press(Key::Backspace);
  Tap({0, 400});
  Press(Key::Enter);
  // The "1" came before the field was tapped and is dropped, and typing does not add to "456".
  // "7x-" leaves 7, "890" is cut at three digits to give 789, and Backspace leaves 78. The tap
  // outside reports it, so Enter has nothing left to tell.
  EXPECT_THAT(TakeHeard(), ElementsAre("78"));

  field.digitsOnly = false;
  Tap({});
  Send(TextEvent{"aéüö"});
  Press(Key::Backspace);
  field.node->SetActive(false);
  Step();
  // The limit and Backspace count characters and not bytes: "aéü" fits in three, though in UTF-8
  // it takes five bytes. Hiding the field ends the typing and reports it.
  EXPECT_THAT(TakeHeard(), ElementsAre("aé"));
}

TEST_F(UiControls, AJoystickStopsAtItsRimAndFallsBackOnTheKeys) {
  Show(R"({ "name": "Stick", "prefab": "ui/joystick", "components": { "Joystick": { "size": 200 } } })");
  Joystick& stick = The<Joystick>("Stick");
  const Vec2 home = stick.node->Position();
  Send(KeyEvent{Key::A, true});
  Down(home + Vec2(0, 50));
  // The finger outranks the A key, which stays held throughout.
  EXPECT_THAT(stick.Value() * 100.f, IsAt(0, 50));
  Move(home + Vec2(300, 400));
  // The finger is 500 away and the rim 100, so the value keeps its direction at length 1: (0.6,
  // 0.8).
  EXPECT_THAT(stick.Value() * 100.f, IsAt(60, 80));
  EXPECT_EQ(stick.node->Position(), home);

  stick.fixed = false;
  Move({-2000, home.y});
  // No longer fixed, the stick follows the finger, but its edge stops at the edge of the canvas.
  EXPECT_NEAR(stick.GetBox().CanvasArea().min.x, CanvasArea().min.x, 0.1);
  Up({});
  EXPECT_EQ(stick.Value(), Vec2(-1, 0));
  stick.node->SetActive(false);
  EXPECT_EQ(stick.Value(), Vec2());
}

}  // namespace
}  // namespace nine
