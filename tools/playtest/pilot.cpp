/*
 * Finds the pilot enlisted for the current scene and runs it turn by turn until a result screen
 * opens. A turn deals with an advert, the item wheel or the mode itself, and asks for presses,
 * moves and keys, which go into a queue with a lag in frames. Pilot::Frame is the one place where
 * time passes: it looks for the end, sends what is due and runs a driver frame. The end travels as
 * an exception from there to Run, which releases whatever is held.
 */
#include "playtest/pilot.h"

#include <cmath>
#include <map>

#include <glm/geometric.hpp>

#include "playtest/adverts.h"
#include "playtest/sight.h"
#include "services/ad_break.h"

namespace nine::playtest {
namespace {

constexpr int kLongestLag = 4;  // Frames: twice kReaction, so a press is at most 33 ms off either way.
// The sine of 22.5 degrees, halfway between two of the eight directions.
constexpr float kDiagonalFrom = 0.38f;
constexpr std::string_view kItemWheelScreen = "Popup/SpinItemGamePopup";

// Thrown through the pilot's own code, so that no wait in it has to check for the end of the level.
struct Landed {
  Outcome outcome;
};

// Filled before main, and constant from then on.
auto& Roster() {
  // Local to the function so that it exists at the first call: pilots enlist from static objects
  // in several files, whose order of construction is not fixed.
  static std::map<std::string, std::unique_ptr<Pilot> (*)()> roster;
  return roster;
}

}  // namespace

void EnlistPilot(std::string scene, std::unique_ptr<Pilot> (*make)()) { Roster()[std::move(scene)] = make; }

Outcome Fly(Driver& driver, const Flight& flight) {
  const std::string& scene = World::Current().SceneName();
  const auto entry = Roster().find(scene);
  if (entry == Roster().end()) throw Failure("the scene \"{}\" has no pilot", scene);
  const std::unique_ptr<Pilot> pilot = entry->second();
  // Set after construction, so a pilot's constructor cannot use Dice or WantsToWin yet.
  pilot->driver = &driver;
  pilot->flight = flight;
  return pilot->Run();
}

void Autoplay(Driver& driver, Outcome goal, float seconds) {
  if (Fly(driver, {.goal = goal, .seconds = seconds}) == goal) return;
  throw Failure("the pilot {} the level", goal == Outcome::Win ? "lost" : "won");
}

Outcome Pilot::Run() {
  try {
    while (true) {
      const int before = frame;
      TakeTurn();
      // A turn that only steers or finds nothing to do runs no frame. Without this one the loop
      // would spin with the clock standing still.
      if (frame == before) Frame();
    }
  } catch (const Landed& landed) {
    LetGo();
    return landed.outcome;
  } catch (const Failure&) {
    LetGo();
    throw;
  }
}

void Pilot::TakeTurn() {
  if (IsAdBreak()) {
    if (const auto close = AdvertCloseButton(/*afterWatching=*/true)) TapAt(*close);
  } else if (IsOpen(kItemWheelScreen)) {
    AnswerItemWheel();
  } else {
    Play();
  }
}

void Pilot::AnswerItemWheel() {
  if (!flight.spinsForAnItem) {
    Tap("closeButton");
  } else if (!Tap("spinButton")) {
    // Reached only when the plain spin button could not be tapped.
    Tap("spinAdsButton");
  }
}

void Pilot::Frame() {
  // The result is looked for before anything is sent, so presses still queued do not hit the
  // result screen. It also comes before the time limit, so a level that ends on the last frame
  // counts.
  if (IsOpen(kWinScreen)) throw Landed{Outcome::Win};
  if (IsOpen(kLoseScreen)) throw Landed{Outcome::Lose};
  if (float(frame) * kFrameSeconds >= flight.seconds)
    throw Failure("no result after {} s, with {} on top", flight.seconds,
                  OpenScreens().empty() ? "no screen" : OpenScreens().back());

  for (; !actions.empty() && actions.front().frame <= frame; actions.pop_front())
    driver->Send(actions.front().event);
  driver->Frame();
  ++frame;
}

void Pilot::Queue(Event event) {
  // An action is never due before the one queued ahead of it, and Frame relies on that when it
  // looks only at the front. A press asked for at frame 10 with lag 4 is due at 14; a release
  // asked for at 11 with lag 0 waits until 14 too.
  actions.push_back({std::max(frame + lag, actions.empty() ? 0 : actions.back().frame), std::move(event)});
}

void Pilot::QueueWithFreshLag(Event event) {
  lag = Dice().Range(0, kLongestLag + 1);
  Queue(std::move(event));
}

// Releases that are still queued were pressed for real, so they have to land.
void Pilot::LetGo() {
  Release();
  for (int key = 0; key < kKeyCount; ++key) Hold(Key(key), false);
  // Due frames no longer matter here: presses and moves are dropped and releases are sent at once.
  // No frame runs, so they take effect in the next one the driver runs.
  for (const Action& action : std::exchange(actions, {})) {
    const auto* touch = std::get_if<PointerEvent>(&action.event);
    // Anything that is not a pointer event is taken to be a key event; std::get would throw on
    // another kind.
    if (touch ? touch->action == PointerAction::Up : !std::get<KeyEvent>(action.event).down)
      driver->Send(action.event);
  }
}

void Pilot::PressAt(Vec2 position) {
  if (std::exchange(pressing, true)) return MoveTo(position);
  pointer = position;
  QueueWithFreshLag(PointerEvent{PointerAction::Down, position});
}

void Pilot::MoveTo(Vec2 position) {
  if (std::exchange(pointer, position) != position) Queue(PointerEvent{PointerAction::Move, position});
}

void Pilot::Release() {
  if (std::exchange(pressing, false)) QueueWithFreshLag(PointerEvent{PointerAction::Up, pointer});
}

// The state changes when the key is asked for, not when it lands, so calling this every frame
// queues one event per change.
void Pilot::Hold(Key key, bool held) {
  if (std::exchange(heldKeys[int(key)], held) != held) QueueWithFreshLag(KeyEvent{key, held});
}

void Pilot::Steer(Vec2 direction) {
  // Scaled by the length, so only the angle counts. For (3, 1) the limit is about 1.2, which gives
  // Right alone; for (3, 2) it is about 1.37, which gives Right and Up. For zero the limit is zero
  // and the strict comparisons let all four go.
  const float least = glm::length(direction) * kDiagonalFrom;
  Hold(Key::Right, direction.x > least);
  Hold(Key::Left, direction.x < -least);
  Hold(Key::Up, direction.y > least);
  Hold(Key::Down, direction.y < -least);
}

void Pilot::TapAt(Vec2 position) { Drag(position, position, 0); }

bool Pilot::Tap(std::string_view button) {
  const std::optional<Vec2> position = FindButton(button);
  if (position) TapAt(*position);
  return position.has_value();
}

void Pilot::Drag(Vec2 from, Vec2 to, float seconds) {
  const auto landed = [this] { return actions.empty(); };
  // A finger already down would turn the press below into a mere move.
  Release();
  PressAt(from);
  WaitUntil(landed);
  // At least one frame, so that the division below is never by zero and a tap stays down for a
  // moment.
  const int frames = std::max(1, FramesIn(seconds));
  for (int step = 1; step <= frames; ++step) {
    MoveTo(from + (to - from) * (float(step) / float(frames)));
    Frame();
  }
  Release();
  WaitUntil(landed);
}

void Pilot::Wait(float seconds) {
  // A count of zero or less runs no frame, so a wait whose moment has passed returns at once.
  for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

void Pilot::WaitUntil(const std::function<bool()>& done) {
  while (!done()) Frame();
}

}  // namespace nine::playtest
