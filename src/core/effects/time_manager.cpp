/*
 * Sets the game's time scale: pause events hold it at 0, and otherwise each update moves it up
 * towards 1.
 */
#include "core/effects/time_manager.h"

#include "framework/events/event_dispatcher.h"

namespace nine {

void TimeManager::Describe(Fields& fields) {
  fields.Optional("slowdownFactor", slowdownFactor);
  fields.Optional("slowdownLength", slowdownLength);
  // OnUpdate divides by it.
  if (slowdownLength <= 0) fields.Fail("slowdownLength", "must be above zero");
}

void TimeManager::SetPause(bool value) {
  isPause = value;
  SetTimeScale(isPause ? 0 : 1);
}

void TimeManager::OnEnable() {
  RegisterListener(this, EventID::PauseGame, [this] { SetPause(true); });
  RegisterListener(this, EventID::ContinueGame, [this] { SetPause(false); });
}

void TimeManager::OnDisable() {
  RemoveListener(this, EventID::PauseGame);
  RemoveListener(this, EventID::ContinueGame);
  DoNormal();  // The next scene may have nobody to lift a pause.
}

void TimeManager::OnUpdate() {
  // Real time is used because scaled time stands still at 0. From 0.5, with a length of 1, full
  // speed is back after half a second.
  if (!isPause) SetTimeScale(Clamp01(Time().Scale() + Time().RealDelta() / slowdownLength));
}

}  // namespace nine
