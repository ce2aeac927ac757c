// One playing of one move on a skeleton's track.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/time/wait.h"

namespace nine {

struct EntryState;

// How to play a move: `Play("run1", {.loop = true})`.
struct Playback {
  bool loop = false;
  float timeScale = 1;
  int track = 0;  // Higher tracks take over the values that their moves mention.
};

// A handle that is always safe to use. For a move that does not exist, or has been replaced, it does nothing.
class TrackEntry {
 public:
  TrackEntry() = default;
  explicit TrackEntry(std::shared_ptr<EntryState> state) : state(std::move(state)) {}

  // Whether it is on its track or waiting for it. A finished move stays there, holding its last pose.
  explicit operator bool() const;
  std::string_view MoveName() const;
  bool Loops() const;
  float Elapsed() const;
  // Jumps to that moment: with a time scale of 0, the way to hold any pose of a move.
  void Seek(float seconds) const;

  float TimeScale() const;
  void SetTimeScale(float scale) const;

  // Called when it reaches its end, which a loop does every time round. Never, if it is replaced first.
  const TrackEntry& OnComplete(Callback<> callback) const;

  // A routine that waits for something which can no longer happen ends there.
  // Its end; for a loop, the next one. Awaiting the entry itself does the same.
  Wait UntilDone() const;
  operator Wait() const { return UntilDone(); }
  // Its next event that `accept` likes, or of that name. Each event ends one wait, so two in one frame are
  // both heard.
  Wait UntilEvent(std::function<bool(std::string_view)> accept) const;
  Wait UntilEvent(std::string_view name) const;

 private:
  std::shared_ptr<EntryState> state;
};

}  // namespace nine
