// Plays sounds by name and the music, and applies the player's sound settings. Most code needs only the three
// functions at the bottom.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/audio/mixer_audio_manager.h"
#include "framework/singletons/singleton.h"

namespace nine {
inline namespace Tessel {

class AudioManager : public SceneSingleton<AudioManager> {
 public:
  void Describe(Fields& fields) override;

  // A random variant of the sound, unless that sound has only just been started.
  void Shot(std::string_view name);
  void StopShot() { sfx->Stop(); }
  // A random variant, or no clip.
  AudioClip GetAudioClip(std::string_view name) const;

  // Cross-fades to the track. A name without a track stops the music.
  void PlayMusic(std::string_view trackName);
  // Fades the music in or out under the player's own volume. It plays on while it is faded out.
  void FadeVolumnMusic(bool isEnable);

  // --- The player's settings: stored in the record, then applied. Volumes run from 0 to 1.

  void SetMusic(bool value);
  void SetSoundFX(bool value);
  void Mute(bool value);
  void SetMusicVolume(float value);
  void SetSoundFXVolume(float value);
  void SetMasterWithVolume(float value);

  // --- Applied and not stored.

  void ChangeMusicVolume(float value) { mixerAudioManager.ChangeMusicVolume(value); }
  void ChangeSFXVolume(float value) { mixerAudioManager.ChangeSFXVolume(value); }
  void ChangeMasterVolume(float value) { mixerAudioManager.ChangeMasterVolume(value); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Routine CrossFadeTo(AudioClip track);
  Routine FadeMusicTo(float target);

  MixerAudioManager mixerAudioManager;
  Ref<AudioSource> music;
  Ref<AudioSource> sfx;

  std::string currentTrack;
  Routine crossFade;
  Routine fade;

  // The sounds started in this window, so that ten coins in one frame are not ten times as loud.
  std::vector<std::string_view> mixBuffer;
  float mixBufferAge = 0;
};

}  // namespace Tessel

// Shorthands for the manager's Shot, GetAudioClip and FadeVolumnMusic that do nothing when there is no
// manager.
void Shot(std::string_view name);
AudioClip SoundClip(std::string_view name);
void FadeMusic(bool audible);

}  // namespace nine
