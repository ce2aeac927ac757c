// Plays one clip that it can pause and loop, and any number of one-shots over it. Sound runs on real time and
// has no position. All of it stops when the source is disabled or destroyed.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace nine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  Bus bus = Bus::SoundFX;
  float volume = 1;  // 0 to 1. Also changes what is already playing.
  float pitch = 1;   // 2 is an octave up and half as long. Like `loop`, it is read when a sound starts.
  bool loop = false;
  bool playOnEnable = false;

  void Describe(Fields& fields) override;

  // Goes on from a pause; otherwise starts `clip` from the top, in place of the one that was playing.
  void Play();
  void Pause();
  void PlayOneShot(const AudioClip& shot);

  // These two take in the one-shots.
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace nine
