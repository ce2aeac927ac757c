// A pilot plays one mode as a person would: it may look at anything, but acts only through pointer and keys,
// and its timing is never exact. A mode adds one file to pilots/:
//
//   class TugOfWarPilot final : public Pilot {
//     void Play() override {
//       const TugOfWarMenu& menu = TugOfWarMenu::I();
//       const float toZone = (menu.Bar().SafeArea().centre - menu.Bar().ArrowX()) / menu.ArrowSpeed();
//       if (WantsToWin()) Wait(toZone - kReaction);
//       TapAt(ScreenCentre());
//     }
//   };
//   const PilotFor<TugOfWarPilot> kEntry("GameTug");
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/camera/view.h"
#include "playtest/driver.h"

namespace nine::playtest {

inline constexpr std::string_view kWinScreen = "Popup/WinPopup";
inline constexpr std::string_view kLoseScreen = "Popup/LosePopup";

enum class Outcome { Win, Lose };

struct Flight {
  Outcome goal = Outcome::Win;
  float seconds = 400;
  bool spinsForAnItem = false;  // Otherwise the item wheel is closed unspun.
};

// Lets the current scene's pilot play until a result screen opens, and gives which one. Throws a Failure if
// the scene has no pilot or the time runs out.
Outcome Fly(Driver& driver, const Flight& flight);

// The same, and it also throws on the wrong result.
void Autoplay(Driver& driver, Outcome goal, float seconds = Flight().seconds);

class Pilot {
 public:
  virtual ~Pilot() = default;

 protected:
  // A press or release lands this long after it is asked for, give or take up to 40 ms. Aim this far ahead.
  static constexpr float kReaction = 2 * kFrameSeconds;

  // Called once a frame, or as soon as it returns if it has waited, so it can decide frame by frame or play a
  // whole sequence from top to bottom. The flight may end inside any wait. Across a wait, hold things by Ref.
  virtual void Play() = 0;

  bool WantsToWin() const { return flight.goal == Outcome::Win; }
  Generator& Dice() { return driver->Dice(); }
  static Vec2 ScreenCentre() { return WindowSize() / 2.f; }

  // --- Actions, in window pixels. They return at once and land in order. Asking for what is already so does
  // nothing.

  void PressAt(Vec2 position);
  void MoveTo(Vec2 position);
  void Release();
  bool IsPressing() const { return pressing; }
  void Hold(Key key, bool held);
  // Holds the arrows nearest to `direction` (y up); zero lets them go.
  void Steer(Vec2 direction);

  // --- Actions that wait until they have landed

  void TapAt(Vec2 position);
  // False, with nothing done, if a tap would not reach that button now.
  bool Tap(std::string_view button);
  void Drag(Vec2 from, Vec2 to, float seconds);

  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& done);

 private:
  friend Outcome Fly(Driver&, const Flight&);

  struct Action {
    int frame;
    Event event;
  };

  Outcome Run();
  void TakeTurn();
  void AnswerItemWheel();
  void Frame();
  void Queue(Event event);
  void QueueWithFreshLag(Event event);
  void LetGo();

  Driver* driver = nullptr;
  Flight flight;
  int frame = 0;
  int lag = 0;  // In frames. Moves keep the lag of the press they follow.
  std::deque<Action> actions;
  Vec2 pointer;
  bool pressing = false;
  std::array<bool, kKeyCount> heldKeys{};
};

void EnlistPilot(std::string scene, std::unique_ptr<Pilot> (*make)());

// Makes T the pilot of a scene. Each flight gets a fresh T.
template <class T>
struct PilotFor {
  explicit PilotFor(std::string scene) {
    EnlistPilot(std::move(scene), []() -> std::unique_ptr<Pilot> { return std::make_unique<T>(); });
  }
};

}  // namespace nine::playtest
