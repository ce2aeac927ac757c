// What a skeleton is playing: layered tracks, each with a queue and a cross-fade. Keeping time is cheap and
// done every frame; the pose is worked out only when someone asks for it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/skeleton/rig.h"
#include "engine/skeleton/track_entry.h"

namespace nine {

// Older moves than these hardly show.
inline constexpr int kMostFading = 3;

struct EntryState {
  bool IsFinished() const { return !loop && laps > 0; }

  const Move* move = nullptr;
  bool loop = false;
  float timeScale = 1;
  double time = 0;  // Runs on past the move's length.
  int laps = 0;
  bool ended = false;  // Replaced or cleared.

  // Cues are counted through all laps.
  size_t cuesPassed = 0;
  size_t cuesPassedBefore = 0;  // Before the latest frame.
  size_t cuesAwaited = 0;

  float fadeLeft = 0;                  // Seconds.
  std::shared_ptr<EntryState> fading;  // What it replaced, for as long as that still shows.
  std::vector<Callback<>> completed;
  std::vector<std::string> switchedOn;
};

// Whatever it calls may play, queue or clear anything.
class Tracks {
 public:
  using CueListener = std::function<void(const TrackEntry&, const Cue&)>;

  explicit Tracks(CueListener listener) : listener(std::move(listener)) {}
  ~Tracks();

  TrackEntry Play(const Move& move, Playback how);
  TrackEntry Queue(const Move& move, Playback how);
  void Clear(int track);

  TrackEntry Current(int track) const;
  int Count() const { return int(tracks.size()); }

  void Advance(float seconds);
  // Starts from the rig's rest pose.
  void Evaluate(const Rig& rig, Pose& pose) const;

 private:
  using Entry = std::shared_ptr<EntryState>;
  struct Track {
    Entry current;
    std::vector<Entry> queue;
  };

  Track& At(int track);
  void DropQueue(int track);
  void Replace(int track, const Entry& entry);
  void Advance(int track, float seconds);
  bool PassNextCue(const Entry& entry);
  bool FinishLap(int track, const Entry& entry);

  std::vector<Track> tracks;
  CueListener listener;
  mutable std::array<Pose, kMostFading + 1>
      fadedPoses;  // Room for the deepest cross-fade, without allocating.
};

}  // namespace nine
