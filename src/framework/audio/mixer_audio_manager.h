// Turns volumes from 0 to 1 into the decibels of the mixer's three levels.
#pragma once

#include "engine/audio/audio_mixer.h"

namespace nine {

class Fields;

class MixerAudioManager {
 public:
  void Describe(Fields& fields);

  void ChangeMasterVolume(float value) const { Change(masterMixerGroupName, value); }
  void ChangeMusicVolume(float value) const { Change(musicMixerGroupName, value); }
  void ChangeSFXVolume(float value) const { Change(soundFXMixerGroupName, value); }

  // Where the level stands between -80 dB (0) and 0 dB (1), which is not the volume that was set.
  float GetMusicVolumn() const { return ReadBack(musicMixerGroupName); }
  float GetSoundFXVolumn() const { return ReadBack(soundFXMixerGroupName); }

 private:
  static void Change(Bus bus, float volume);
  static float ReadBack(Bus bus);

  Bus masterMixerGroupName = Bus::Master;
  Bus musicMixerGroupName = Bus::Music;
  Bus soundFXMixerGroupName = Bus::SoundFX;
};

}  // namespace nine
