/*
 * Plays one clip at a time from a table of named states. Play puts a clip in place, OnAnimate
 * advances it each frame, and RunTo shows the moment, sends the events passed and moves on to the
 * next state. The count of plays lets RunTo notice that a callback has started another clip.
 */
#include "engine/animator/animator.h"

#include "engine/base/guard.h"
#include "engine/data/assets.h"

namespace nine {

void Animator::Describe(Fields& fields) {
  fields.Required("states", states);
  fields.Optional("triggers", triggers);
  fields.Optional("start", start);
  fields.Optional("speed", speed);
  fields.Optional("time", time);

  // Checks each name as the content is read, so a misspelt state fails there and not when it is
  // first played. An empty name means none.
  const auto expect = [&](std::string_view key, const std::string& name) {
    if (!name.empty() && !Has(name)) fields.Fail(key, "there is no state \"" + name + "\"");
  };
  expect("start", start);
  for (const auto& [trigger, target] : triggers) expect("triggers", target);
  for (const auto& [name, each] : states) expect("states", each.next);
}

Completion Animator::Play(std::string_view name) {
  const auto found = states.find(name);
  if (found == states.end()) {
    NoteMissing("animator state", node->name + "/" + std::string(name));
    // A completion that is already finished lets a waiting caller go on. The clip under way is not
    // disturbed, as Stop has not been reached.
    const Completion nothing;
    nothing.Finish();
    return nothing;
  }

  // Remembered before Stop clears it, so the old clip can settle for the new one before that
  // begins.
  AnimatorClip* const interrupted = clip;
  Stop();
  if (interrupted) interrupted->SettleFor(found->second);

  const Completion lap = firstLap = Completion();
  state = found->first;
  clip = &found->second;
  elapsed = 0;
  eventsSent = 0;
  ++plays;
  clip->Begin();
  return lap;
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto route = triggers.find(trigger);
  // A trigger without a route is taken as the name of a state.
  Play(route == triggers.end() ? trigger : route->second);
}

void Animator::SetBool(const std::string& flag, bool value) {
  // A flag not set before counts as false, so a first call with false does nothing. Later changes
  // of a flag "run" trigger "run" and "not run".
  if (std::exchange(flags[flag], value) != value) SetTrigger(value ? flag : "not " + flag);
}

void Animator::Stop() {
  if (std::exchange(clip, nullptr)) firstLap.Drop();
}

void Animator::Finish() {
  // Jumps to the end, which still sends the events not yet sent and starts the next state.
  if (clip) RunTo(clip->length);
}

void Animator::OnEnable() {
  // A clip still in place goes on from where it was; start is played only if there is none.
  if (!clip && !start.empty()) Play(start);
}

void Animator::OnAnimate() {
  if (clip) Advance(Time().Delta(time) * speed);
}

// What is left of the frame at the end of a lap goes into the next, so that loops keep time.
void Animator::Advance(float seconds) {
  const AnimatorClip* const playing = clip;
  const float beyond = elapsed + seconds - playing->length;
  RunTo(std::min(elapsed + seconds, playing->length));
  // In a loop of 1 second, a step of 0.3 from 0.9 shows the end and then 0.2. The other tests give
  // up the remainder if a listener has changed the clip.
  if (beyond > 0 && playing->loop && clip == playing && elapsed == 0)
    RunTo(std::fmod(beyond, playing->length));
}

// The books are closed before anything is shown or sent, since a key may switch this very node off and a
// listener may play another state.
void Animator::RunTo(float moment) {
  const AnimatorClip& playing = *clip;
  const int play = plays;
  const bool atEnd = moment >= playing.length;
  const size_t firstEvent = eventsSent;
  while (eventsSent < playing.events.size() && playing.events[eventsSent].time <= moment) ++eventsSent;
  // Kept in a local because eventsSent goes back to 0 at the end of a lap, before the events are
  // sent.
  const size_t eventsDue = eventsSent;

  elapsed = moment;
  if (atEnd) {
    firstLap.Finish();
    elapsed = 0;
    eventsSent = 0;
    if (!playing.loop) clip = nullptr;
  }

  playing.Show(moment);
  for (size_t i = firstEvent; i < eventsDue && play == plays; ++i) {
    const auto listeners = events.find(playing.events[i].name);
    if (listeners != events.end()) Guarded(this, [&] { listeners->second.Emit(); });
  }
  // A node switched off meanwhile does not start its next state. A looping clip that has one
  // leaves after a single lap.
  if (atEnd && play == plays && !playing.next.empty() && IsRunning()) Play(playing.next);
}

}  // namespace nine
