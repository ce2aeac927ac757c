/*
 * Keeps each track's clock, reports cues and laps in order as time passes them, and blends the
 * pose on request. Play, Queue, Clear and FinishLap change what a track plays through Replace,
 * which ends the old entry and may keep it as the source of a fade. Callbacks run in the middle of
 * this and may grow or change the tracks, so entries are held by shared pointer and tracks are
 * indexed afresh after them.
 */
#include "engine/skeleton/tracks.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/base/guard.h"
#include "engine/base/maths.h"

namespace nine {
namespace {

constexpr double kTimeSlack = 1e-5;  // Forgives the rounding of many small steps.

std::shared_ptr<EntryState> NewEntry(const Move& move, Playback how) {
  return std::make_shared<EntryState>(EntryState{&move, how.loop, std::max(how.timeScale, 0.f)});
}

// Moves that are fading out go on moving, but pass no cues.
void AdvanceFades(EntryState& entry, float seconds, int depth = 0) {
  // A finished fade lets go of the whole chain under it. The depth limit does the same for old
  // moves: E, played quickly after A, B, C and D, keeps D, C and B.
  entry.fadeLeft = std::max(entry.fadeLeft - seconds, 0.f);
  if (entry.fadeLeft == 0 || depth == kMostFading) entry.fading.reset();
  if (!entry.fading) return;
  entry.fading->time += seconds * entry.fading->timeScale;
  AdvanceFades(*entry.fading, seconds, depth + 1);
}

// `before` holds a pose for each move still fading out under this one, kept from frame to frame.
void Apply(const Rig& rig, const EntryState& entry, Pose& pose, std::span<Pose> before) {
  const double length = entry.move->length;
  const float time = float(entry.loop && length > 0 ? std::fmod(entry.time, length) : entry.time);
  if (entry.fadeLeft <= 0) return entry.move->Apply(time, pose);

  Pose spare;  // Only should the fades ever run deeper than there is room for.
  Pose& faded = before.empty() ? spare : before.front();
  // Both sides start from the pose of the lower tracks, so a value that only the old move drives
  // eases back to theirs.
  faded = pose;
  if (entry.fading) Apply(rig, *entry.fading, faded, before.empty() ? before : before.subspan(1));
  entry.move->Apply(time, pose);

  const float left = entry.fadeLeft / entry.move->fade;
  // The old pose's share, eased at both ends: 1 at first, 0.5 halfway, and about 0.16 with a
  // quarter of the fade left.
  const float weight = left * left * (3 - 2 * left);
  for (size_t channel = 0; channel < pose.size(); ++channel) {
    // Switches have no in-between and take the new value at once; angles wrap round, so plain Lerp
    // will not do.
    switch (rig.kinds[channel]) {
      case ChannelKind::Switch: break;
      case ChannelKind::Angle: pose[channel] += weight * AngleBetween(pose[channel], faded[channel]); break;
      default: pose[channel] = Lerp(pose[channel], faded[channel], weight);
    }
  }
}

}  // namespace

Tracks::~Tracks() {
  for (int track = 0; track < Count(); ++track) {
    DropQueue(track);
    if (tracks[track].current) tracks[track].current->ended = true;
  }
}

TrackEntry Tracks::Play(const Move& move, Playback how) {
  const Entry entry = NewEntry(move, how);
  // Comes before Replace, which indexes the track directly and needs At to have made it.
  DropQueue(how.track);
  Replace(how.track, entry);
  return TrackEntry(entry);
}

TrackEntry Tracks::Queue(const Move& move, Playback how) {
  Track& track = At(how.track);
  const Entry last = track.queue.empty() ? track.current : track.queue.back();
  if (!last || last->IsFinished()) return Play(move, how);
  // Time scales are not compared: the loop already in line keeps its own.
  if (how.loop && last->loop && last->move == &move) return TrackEntry(last);
  return TrackEntry(track.queue.emplace_back(NewEntry(move, how)));
}

void Tracks::Clear(int track) {
  DropQueue(track);
  Replace(track, nullptr);
}

TrackEntry Tracks::Current(int track) const {
  return track >= 0 && track < Count() ? TrackEntry(tracks[track].current) : TrackEntry();
}

Tracks::Track& Tracks::At(int track) {
  if (track >= Count()) tracks.resize(track + 1);
  return tracks.at(track);
}

void Tracks::DropQueue(int track) {
  for (const Entry& waiting : std::exchange(At(track).queue, {})) waiting->ended = true;
}

void Tracks::Replace(int track, const Entry& entry) {
  const Entry old = std::exchange(tracks[track].current, entry);
  // The first move on the bottom track has nothing to fade from.
  if (entry && (old || track > 0)) {
    entry->fadeLeft = std::max(entry->move->fade, 0.f);
    entry->fading = old;
    // Zero seconds only trims the chain, so a fade of 0 drops the old entry now.
    AdvanceFades(*entry, 0);
  }
  if (!old) return;
  old->ended = true;
  // The old entry will pass no more cues, so whatever it left on is switched off here, after the
  // new entry is in place.
  for (std::string& name : std::exchange(old->switchedOn, {})) {
    listener(TrackEntry(old), {.kind = Cue::Kind::SwitchOff, .name = std::move(name)});
  }
}

void Tracks::Advance(float seconds) {
  for (int track = 0; track < Count(); ++track) Advance(track, seconds);
}

void Tracks::Advance(int track, float seconds) {
  const Entry entry = tracks[track].current;  // A copy, which outlives whatever the callbacks do.
  if (!entry) return;
  AdvanceFades(*entry, seconds);
  entry->time += seconds * entry->timeScale;
  entry->cuesPassedBefore = entry->cuesPassed;
  // Each turn passes one cue or ends one lap, so a long frame skips nothing. A callback that
  // replaces the entry stops it.
  while (!entry->ended && !entry->IsFinished() && (PassNextCue(entry) || FinishLap(track, entry))) {
  }
}

bool Tracks::PassNextCue(const Entry& entry) {
  const std::vector<Cue>& cues = entry->move->cues;
  // The index within this lap: with 3 cues, 2 laps done and 7 passed, it is 1.
  const size_t next = entry->cuesPassed - entry->laps * cues.size();
  if (next >= cues.size()) return false;
  const Cue& cue = cues[next];
  const double due = double(entry->laps) * entry->move->length + cue.time;
  if (entry->time < due - kTimeSlack) return false;

  ++entry->cuesPassed;
  // Erasing first keeps a name in the list once, even if it is switched on twice.
  if (cue.kind != Cue::Kind::Event) std::erase(entry->switchedOn, cue.name);
  if (cue.kind == Cue::Kind::SwitchOn) entry->switchedOn.push_back(cue.name);
  listener(TrackEntry(entry), cue);
  // Frozen by the listener: hold the very pose of the cue.
  if (entry->timeScale == 0) entry->time = due;
  return true;
}

bool Tracks::FinishLap(int track, const Entry& entry) {
  const double due = double(entry->laps + 1) * entry->move->length;
  if (entry->time < due - kTimeSlack) return false;

  ++entry->laps;
  for (const Callback<>& callback : std::vector(entry->completed)) Guarded(nullptr, callback);

  // Taken after the callbacks, which may resize the tracks and leave an earlier reference
  // dangling.
  std::vector<Entry>& queue = tracks[track].queue;
  if (!entry->ended && !queue.empty()) {
    const Entry next = queue.front();
    queue.erase(queue.begin());
    // The next entry starts at time 0 and first moves on the following Advance.
    Replace(track, next);
  }
  return entry->move->length > 0;  // A loop of no length goes round once a frame.
}

void Tracks::Evaluate(const Rig& rig, Pose& pose) const {
  pose = rig.rest;
  // From the bottom up, each track laying its moves over the result so far.
  for (const Track& track : tracks) {
    if (track.current) Apply(rig, *track.current, pose, fadedPoses);
  }
}

}  // namespace nine
