// When a bot sprints: by turns, for a random stretch of game time, and then not for one of real time.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace nine {

class BotPace {
 public:
  enum class Change { SlowDown, SpeedUp };

  explicit BotPace(Component& owner) : owner(owner) {}

  // At the start and at each return. Its first rest runs alongside any sprint that is left.
  void Start();
  void ForgetSprint();
  // Asks to slow down, and begins a rest.
  void Randomtimenghi();

  // Counts off one fixed step, and gives whether it is part of a sprint.
  bool Step();
  // The change of pace that is due, once.
  std::optional<Change> TakeChange() { return std::exchange(run, std::nullopt); }

 private:
  void Startplay();              // A rest of random length.
  void Timenghi(float seconds);  // A rest, in real time.
  void RandomStep();             // A sprint of random length.

  Component& owner;
  float timerun = 1;      // Seconds of sprint left.
  bool darandom = false;  // The rest after this sprint has begun.
  std::optional<Change> run;
};

}  // namespace nine
