// Everything that is sounding, and how loud. It keeps time by the run's real clock and the clips' baked
// lengths, so a run is the same with or without a sound device.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"
#include "platform/sound_device.h"

namespace nine {

class AudioSource;

// Music and SoundFX both pass through Master.
enum class Bus { Master, Music, SoundFX };

class AudioMixer : public System {
 public:
  AudioMixer();

  // Until it has a device, and that is ready, the game plays silent.
  void SetDevice(std::unique_ptr<platform::SoundDevice> speakers) { device = std::move(speakers); }

  // In decibels; 0 leaves a sound as it was baked.
  float Level(Bus bus) const { return levels[size_t(bus)]; }
  void SetLevel(Bus bus, float decibels) { levels[size_t(bus)] = decibels; }

  // From 0 to 1, over all the levels and apart from them: an advert hushes the game with it.
  float ListenerVolume() const { return listenerVolume; }
  void SetListenerVolume(float volume) { listenerVolume = volume; }

  // Has the device decode every variant of a sound now, for its first playing would otherwise be felt in that
  // frame. Until the device is ready they wait, and then go one a frame.
  void Prepare(std::string_view sound);

  // The name of each sound as it starts, audible or not.
  Signal<std::string_view> played;

  // Sounds start here, so that they start at the volume the frame has settled on.
  void OnFrameEnd() override;

 private:
  friend class AudioSource;

  struct Voice {
    platform::VoiceId id;
    Ref<AudioSource> source;
    AudioClip clip;
    bool isOneShot;
    bool loop;
    float pitch;
    float secondsLeft;
    bool audible = true;  // Not when the same sound has only just started, or has a crowd of newer voices.
    float age = 0;        // Real seconds since it started.
    bool paused = false;
    bool isNew = true;
    bool onDevice = false;
  };

  void Start(AudioSource& source, const AudioClip& clip, bool isOneShot);
  // Whether a new voice of the sound is to be heard; it may silence older ones.
  bool MakeRoomFor(std::string_view sound);
  void SetPaused(const AudioSource& source, bool paused);
  void Stop(const AudioSource& source, bool oneShotsToo);
  bool IsPlaying(const AudioSource& source) const;
  bool HasPausedClip(const AudioSource& source) const;

  float VolumeOf(const AudioSource& source) const;
  void TellDevice(Voice& voice);
  static std::string PathOf(const AudioClip& clip);

  std::unique_ptr<platform::SoundDevice> device;
  std::vector<AudioClip> unprepared;
  std::vector<Voice> voices;
  platform::VoiceId lastVoice = 0;
  std::array<float, 3> levels{};
  float listenerVolume = 1;
};

// The mixer of this run.
AudioMixer& Audio();

}  // namespace nine
