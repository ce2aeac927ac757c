// One animation of a rig, compiled: a curve for each value that it drives, and the cues that it passes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nine {

// How a key is reached from the one before.
enum class KeyEase : uint8_t { Smooth, Linear, In, Out, InOut, Back, Elastic, Bounce, Step };

struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    KeyEase ease = KeyEase::Smooth;
    float slope = 0;  // Per second; only Smooth reads it.
  };

  // Gives the keys slopes that flow through them and never overshoot, so a held value stays put.
  void FitSlopes();
  float At(float time) const;

  int channel = 0;   // Which value of a Pose it drives.
  float period = 0;  // Seconds after which it repeats; 0 if it holds its last key.
  float lag = 0;
  std::vector<Key> keys;
};

// Something that happens when a move passes `time`.
struct Cue {
  enum class Kind : uint8_t { SwitchOff, SwitchOn, Event };  // Their order at the same moment.

  float time = 0;
  Kind kind = Kind::Event;
  std::string name;
};

struct Move {
  // Overwrites the values that this move drives. `time` may run past the end, where lagging bones catch up.
  void Apply(float time, std::span<float> pose) const;
  int CountEvents(std::string_view event) const;

  std::string name;
  float length = 0;
  float fade = 0;  // Seconds of cross-fade into this move.
  std::vector<Curve> curves;
  std::vector<Cue> cues;  // In order of time.
};

}  // namespace nine
