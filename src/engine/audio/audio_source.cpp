/*
 * Holds the settings of a source and passes each request to the run's AudioMixer, which keeps the
 * voices and tells them apart by the source they came from.
 */
#include "engine/audio/audio_source.h"

namespace nine {

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", clip);
  fields.Optional("bus", bus);
  fields.Optional("volume", volume);
  fields.Optional("pitch", pitch);
  fields.Optional("loop", loop);
  fields.Optional("playOnEnable", playOnEnable);
}

void AudioSource::Play() {
  // A paused voice counts only if its file is still that of `clip`. After a change of clip, the
  // old voice is stopped below and the new one starts.
  if (Audio().HasPausedClip(*this)) return Audio().SetPaused(*this, false);
  Audio().Stop(*this, /*oneShotsToo=*/false);
  if (clip && IsRunning()) Audio().Start(*this, clip, /*isOneShot=*/false);
}

void AudioSource::Pause() { Audio().SetPaused(*this, true); }

void AudioSource::PlayOneShot(const AudioClip& shot) {
  if (shot && IsRunning()) Audio().Start(*this, shot, /*isOneShot=*/true);
}

void AudioSource::Stop() { Audio().Stop(*this, /*oneShotsToo=*/true); }

bool AudioSource::IsPlaying() const { return Audio().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace nine
