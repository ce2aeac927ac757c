// The loudspeakers. A device only obeys: what is playing, and until when, is the engine's to know.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace nine::platform {

// The caller's name for one playing of a file. Orders for a voice that has ended are ignored.
using VoiceId = std::uint64_t;

struct Playback {
  std::string file;
  // Read as it plays, one at a time and without pitch. Otherwise a WAV, kept in memory.
  bool streamed = false;
  bool loop = false;
  float pitch = 1;
  float volume = 1;  // 0 to 1.
};

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  // Give no orders until this is true. On a machine without sound it never is.
  virtual bool IsReady() const = 0;

  virtual void Play(VoiceId voice, const Playback& playback) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Gets ready a file that is not streamed, as its first playing at that pitch would, so that it starts at
  // once.
  virtual void Prepare(const std::string& /*file*/, float /*pitch*/) {}
  // Lets go of the files kept in memory that are not sounding. Each is read again at its next playing, or
  // when it is prepared again.
  virtual void ForgetClips() {}
};

// Returns at once and opens the device on another thread, since a sound server can take its time. Call it
// after the Window and the Rumble are made, and let it go before them: SDL counts its users without a lock.
std::unique_ptr<SoundDevice> OpenSoundDevice();

}  // namespace nine::platform
