// Plays authored clips of keyed node properties, in the world or on the canvas. See docs/ui.md for the
// format.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animator/animator_clip.h"
#include "engine/scene/component.h"

namespace nine {

// One state plays at a time. When it is cut short, whatever the next one does not key is left as the first
// would have left it, so nothing stays half way.
class Animator final : public Component {
 public:
  void Describe(Fields& fields) override;

  // From its beginning. Completes at the end of its first lap; dropped if it is cut short. Asked of an
  // animator that is switched off, it plays once that is switched on. An unknown state is noted as missing.
  Completion Play(std::string_view state);
  // Plays the state that the trigger leads to, which unless the data says otherwise is the one of its own
  // name.
  void SetTrigger(std::string_view trigger);
  // When the value changes, sets the trigger `flag` or "not `flag`".
  void SetBool(const std::string& flag, bool value);
  void Stop();
  // Jumps to the end of the state that is playing, with its events.
  void Finish();

  bool Has(std::string_view name) const { return states.contains(name); }
  // The last one played, finished or not.
  const std::string& State() const { return state; }
  bool IsPlaying() const { return clip != nullptr; }

  // Takes `(name, this, lambda)` or `(name, this, &Class::Method)`.
  void OnEvent(std::string name, auto owner, auto function) {
    events[std::move(name)].Connect(owner, std::move(function));
  }

  float speed = 1;
  TimeBase time = TimeBase::Game;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnAnimate() override;
  void Advance(float seconds);
  void RunTo(float moment);

  std::map<std::string, AnimatorClip, std::less<>> states;
  std::map<std::string, std::string, std::less<>> triggers;
  std::string start;  // Played whenever the animator is switched on with nothing else to play.

  std::map<std::string, Signal<>, std::less<>> events;
  std::map<std::string, bool> flags;
  std::string state;
  AnimatorClip* clip = nullptr;
  Completion firstLap;
  float elapsed = 0;
  size_t eventsSent = 0;
  int plays = 0;  // Tells whether a listener has started something else.
};

}  // namespace nine
