/*
 * Converts volumes to decibels for the mixer's buses, and reads a level back as its linear place
 * on the decibel scale.
 */
#include "framework/audio/mixer_audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr float kSilentVolume = 0.0001f;  // Stands in for 0, which has no logarithm.
constexpr float kSilentLevel = -80;       // The same, in decibels.

}  // namespace

void MixerAudioManager::Describe(Fields& fields) {
  fields.Optional("masterMixerGroupName", masterMixerGroupName);
  fields.Optional("musicMixerGroupName", musicMixerGroupName);
  fields.Optional("soundFXMixerGroupName", soundFXMixerGroupName);
}

void MixerAudioManager::Change(Bus bus, float volume) {
  // A volume of 0.5 gives about -6 dB; above 1 is held at 0 dB, and 0 or below gives -80 dB.
  Audio().SetLevel(bus, 20 * std::log10(volume > 0 ? std::min(volume, 1.f) : kSilentVolume));
}

float MixerAudioManager::ReadBack(Bus bus) {
  const float level = Audio().Level(bus);
  LogDebug("The {} level is {} dB", NameOf(bus), level);
  // A volume of 0.1 sets -20 dB, which reads back as 0.75.
  return 1 - level / kSilentLevel;
}

}  // namespace nine
