// The baked sounds, by name. docs/sound.md lists them.
#pragma once

#include <span>
#include <string_view>

namespace nine {

class Data;

// Cheap to copy, and good for the whole run. A default one is no clip, and playing it does nothing.
struct AudioClip {
  std::string_view name;  // Of its sound; the variants of a sound share it.
  std::string_view file;
  float length = 0;  // Seconds.
  bool isMusic = false;
  // Seconds in to the middle of its loudest 50 ms: where the blow of a swing or a hit is heard, so that a
  // sound started this much ahead of a blow lands with it.
  float loudest = 0;

  explicit operator bool() const { return !file.empty(); }
};

// Every variant of the sound. An unknown name has none, and is noted as missing.
std::span<const AudioClip> FindClips(std::string_view name);

// Its first variant.
AudioClip FindClip(std::string_view name);

// In a content file a clip is the name of its sound, or null.
void Read(const Data& data, AudioClip& out);

}  // namespace nine
