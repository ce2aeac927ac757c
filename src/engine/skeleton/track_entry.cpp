/*
 * Reads and steers one playing through the state it shares with Tracks; the setters do nothing
 * once it has ended, but the waits hold that state and can still judge it afterwards.
 */
#include "engine/skeleton/track_entry.h"

#include "engine/skeleton/tracks.h"

namespace nine {

TrackEntry::operator bool() const { return state && !state->ended; }
std::string_view TrackEntry::MoveName() const { return state ? state->move->name : std::string_view(); }
bool TrackEntry::Loops() const { return state && state->loop; }
float TrackEntry::Elapsed() const { return state ? float(state->time) : 0; }
float TrackEntry::TimeScale() const { return state ? state->timeScale : 0; }

void TrackEntry::Seek(float seconds) const {
  // Only the clock moves. The counts of laps and cues stay, so a jump back does not pass the same
  // cues again.
  if (*this) state->time = std::max(seconds, 0.f);
}

void TrackEntry::SetTimeScale(float scale) const {
  if (*this) state->timeScale = std::max(scale, 0.f);
}

const TrackEntry& TrackEntry::OnComplete(Callback<> callback) const {
  if (*this && callback) state->completed.push_back(std::move(callback));
  return *this;
}

Wait TrackEntry::UntilDone() const {
  // A loop has to finish one lap more than it has now. For other moves 0 lets a wait begun after
  // the end finish at once.
  const int laps = state && state->loop ? state->laps : 0;
  return {[entry = *this, laps] {
    // Tested before the handle, so a move that completed and was then replaced still counts as
    // done.
    if (entry.state && entry.state->laps > laps) return Progress::Done;
    return entry ? Progress::Pending : Progress::Dropped;
  }};
}

Wait TrackEntry::UntilEvent(std::function<bool(std::string_view)> accept) const {
  if (!state) return {[] { return Progress::Dropped; }};
  // Of a loop's long past, only this frame's events are still news.
  if (state->loop) state->cuesAwaited = std::max(state->cuesAwaited, state->cuesPassedBefore);

  return {[state = state, accept = std::move(accept)] {
    const std::vector<Cue>& cues = state->move->cues;
    // The waits on this entry share one cursor, which also moves past rejected cues. It counts
    // through laps: with 3 cues, count 7 is index 1.
    while (state->cuesAwaited < state->cuesPassed) {
      const Cue& cue = cues[state->cuesAwaited++ % cues.size()];
      if (cue.kind == Cue::Kind::Event && accept(cue.name)) return Progress::Done;
    }
    return state->ended || state->IsFinished() ? Progress::Dropped : Progress::Pending;
  }};
}

Wait TrackEntry::UntilEvent(std::string_view name) const {
  return UntilEvent([wanted = std::string(name)](std::string_view event) { return event == wanted; });
}

}  // namespace nine
