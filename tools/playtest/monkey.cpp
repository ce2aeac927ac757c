/*
 * Plays randomly chosen antics one after another, each a small function that drives the game
 * through the driver and lets go of what it pressed before it returns. Targets, durations and the
 * antics themselves are drawn from the driver's seeded dice, so a seed repeats a run only while
 * the tables and the order of draws stay as they are.
 */
#include "playtest/monkey.h"

#include "engine/camera/view.h"
#include "engine/ui/survey.h"
#include "playtest/driver.h"

namespace nine::playtest {
namespace {

constexpr float kShareOnButtons = 0.75f;
constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up,    Key::Down,   Key::W,
                         Key::D,    Key::Space, Key::Enter, Key::Escape, Key::Backspace};
constexpr const char* kTexts[] = {"7", "456", "-", "a", " ", "é", "00000"};

template <class List>
const auto& AnyOf(const List& list, Driver& driver) {
  // The upper end of the range is excluded, so the size itself is never an index. The list must
  // not be empty; Target checks that before it calls.
  return list[driver.Dice().Range(0, int(std::size(list)))];
}

Vec2 Anywhere(Driver& driver) { return driver.Dice().InRect({{0, 0}, WindowSize()}); }

Vec2 Target(Driver& driver) {
  const std::vector<TapTarget> buttons = TapTargets();
  if (buttons.empty() || !driver.Dice().Chance(kShareOnButtons)) return Anywhere(driver);
  return AnyOf(buttons, driver).pixel;
}

float Moment(Driver& driver) { return driver.Dice().Range(0.05f, 1.2f); }

void Tap(Driver& driver) { driver.TapAt(Target(driver)); }

void DoubleTap(Driver& driver) {
  // Chosen once, so the second tap hits the same pixel even if the first has changed what is
  // there.
  const Vec2 target = Target(driver);
  driver.TapAt(target);
  driver.TapAt(target);
}

// Both land in one frame, which is how two screens come to open at once.
void TwoFingerTap(Driver& driver) {
  const Vec2 first = Target(driver);
  driver.Send(PointerEvent{PointerAction::Down, first, 1});
  driver.Down(Target(driver), 2);
  // Sent without a frame, so this release lands together with the second finger's.
  driver.Send(PointerEvent{PointerAction::Up, first, 1});
  driver.Up(2);
}

void Hold(Driver& driver) {
  driver.Down(Target(driver));
  driver.Step(Moment(driver));
  driver.Up();
}

void Drag(Driver& driver) {
  // Both ends are drawn in statements of their own, since C++ leaves the order of evaluating
  // arguments open and the seed must give the same drag everywhere.
  const Vec2 from = Target(driver);
  const Vec2 to = Anywhere(driver);
  driver.Drag(from, to, Moment(driver));
}

void PressKey(Driver& driver) {
  const Key key = AnyOf(kKeys, driver);
  driver.Press(key, Moment(driver));
}

void Type(Driver& driver) { driver.Type(AnyOf(kTexts, driver)); }

void LookAway(Driver& driver) {
  driver.Focus(false);
  driver.Step(Moment(driver));
  driver.Focus(true);
}

void Wait(Driver& driver) { driver.Step(2 * Moment(driver)); }

// Each is as likely as it is frequent here.
constexpr void (*kAntics[])(Driver&) = {Tap,       Tap,          Tap,      Tap,  Tap,  Tap,  Tap,
                                        DoubleTap, TwoFingerTap, Hold,     Hold, Drag, Drag, PressKey,
                                        PressKey,  Type,         LookAway, Wait, Wait, Wait};

}  // namespace

void Monkey(Driver& driver, int actions) {
  for (int i = 0; i < actions; ++i) AnyOf(kAntics, driver)(driver);
}

}  // namespace nine::playtest
