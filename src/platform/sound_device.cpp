#include "platform/sound_device.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/log.h"
#include "platform/shared_library.h"

namespace nine::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;          // 23 ms.
constexpr int kChannels = 32;                // Sounds at once; one more is dropped.
constexpr size_t kConvertingRoom = 1 << 20;  // Bytes: enough for three seconds.
constexpr float kGlideSeconds = 0.005f;      // For a sound's volume to go all the way up or down.
// SDL_mixer sets the music's volume a whole buffer at a time, so an advert or the music switch would cut the
// theme off with a click. Its volume moves this much a buffer instead, of the 64 steps from silence to full:
// a fifth of a second all the way.
constexpr int kStreamStepsABuffer = 7;

// SDL_mixer adds the sounds up in 16 bits and clips wherever the sum passes full scale, which a few loud
// sounds at once can do. So everything is mixed at half volume, and the sum is doubled again afterwards,
// bending smoothly above the knee so that it never reaches the ceiling. Below the knee nothing changes but
// the last bit.
constexpr float kHeadroom = 0.5f;
constexpr float kKnee = 0.8f;      // Of full scale: -1.9 dB.
constexpr float kCeiling = 0.98f;  // -0.2 dB.

struct MixerLibrary : SharedLibrary {
  MixerLibrary() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}
  NINE_IMPORT(Mix_AllocateChannels);
  NINE_IMPORT(Mix_CloseAudio);
  NINE_IMPORT(Mix_FreeMusic);
  NINE_IMPORT(Mix_GetChunk);
  NINE_IMPORT(Mix_GroupAvailable);
  NINE_IMPORT(Mix_HaltChannel);
  NINE_IMPORT(Mix_LoadMUS);
  NINE_IMPORT(Mix_OpenAudioDevice);
  NINE_IMPORT(Mix_Pause);
  NINE_IMPORT(Mix_PauseMusic);
  NINE_IMPORT(Mix_PlayChannel);
  NINE_IMPORT(Mix_PlayMusic);
  NINE_IMPORT(Mix_Playing);
  NINE_IMPORT(Mix_Quit);
  NINE_IMPORT(Mix_RegisterEffect);
  NINE_IMPORT(Mix_Resume);
  NINE_IMPORT(Mix_ResumeMusic);
  NINE_IMPORT(Mix_SetPostMix);
  NINE_IMPORT(Mix_Volume);
  NINE_IMPORT(Mix_VolumeMusic);
};

int MixerVolume(float volume) {
  return int(std::lround(std::clamp(volume, 0.f, 1.f) * kHeadroom * MIX_MAX_VOLUME));
}

float Limit(float sample) {
  const float size = std::abs(sample);
  if (size <= kKnee) return sample;
  return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee)), sample);
}

// A channel's volume, which moves towards its target a little every sample, so that a sound starts, stops,
// pauses and changes volume without a step in the wave: SDL_mixer would change it a whole buffer at a time.
struct Glide {
  std::atomic<float> target = 0;
  std::atomic<float> gain = 0;  // Moved only on the mixer's thread, once the channel plays.
};

// Runs on the mixer's thread, on one channel's samples before they are mixed.
void GlideChannel(int, void* stream, int bytes, void* data) {
  constexpr float kStep = 1 / (kGlideSeconds * kSampleRate);
  Glide& glide = *static_cast<Glide*>(data);
  const float target = glide.target;
  float gain = glide.gain;
  Sint16* const samples = static_cast<Sint16*>(stream);
  for (int frame = 0; frame < bytes / int(sizeof(Sint16) * kSpeakers); ++frame) {
    gain += std::clamp(target - gain, -kStep, kStep);
    for (int speaker = 0; speaker < kSpeakers; ++speaker) {
      Sint16& sample = samples[frame * kSpeakers + speaker];
      sample = Sint16(std::lround(sample * gain));
    }
  }
  glide.gain = gain;
}

// Runs on the mixer's thread, on the finished mix.
void RestoreHeadroom(Uint8* stream, int bytes) {
  constexpr float kFullScale = 32768;
  Sint16* const samples = reinterpret_cast<Sint16*>(stream);
  for (int i = 0; i < bytes / int(sizeof(Sint16)); ++i)
    samples[i] = Sint16(std::lround(Limit(samples[i] / kFullScale / kHeadroom) * kFullScale));
}

// A WAV file in the device's format; empty if it cannot be read. The mixer knows no pitch, so a higher one is
// had by claiming that the file was recorded at a higher rate.
std::vector<Uint8> Decode(const std::string& file, float pitch, std::vector<Uint8>& room) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return {};

  std::vector<Uint8> samples;
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, int(format.freq * pitch), AUDIO_S16SYS,
                        kSpeakers, kSampleRate) >= 0) {
    room.resize(std::max(room.size(), size_t(size) * conversion.len_mult));
    std::copy_n(bytes, size, room.data());
    conversion.buf = room.data();
    conversion.len = int(size);
    if (SDL_ConvertAudio(&conversion) == 0) samples.assign(room.data(), room.data() + conversion.len_cvt);
  }
  SDL_FreeWAV(bytes);
  return samples;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine with no sound card ALSA prints a line for everything it tries. Our one warning says enough.
void HushAlsa() {
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

class MixerDevice final : public SoundDevice {
 public:
  MixerDevice()
      : opening([this] {
          ready = Open();
          SDL_TLSCleanup();  // SDL does this by itself only for threads that it started.
        }) {}

  ~MixerDevice() override {
    {
      const std::lock_guard lock(decoding.mutex);
      decoding.stopping = true;
      decoding.changed.notify_all();
    }
    if (decoder.joinable()) decoder.join();
    opening.join();
    if (!ready) return;
    StopStream();
    mixer->Mix_CloseAudio();
    mixer->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsReady() const override { return ready; }

  void Play(VoiceId voice, const Playback& playback) override {
    Settle();
    if (playback.streamed) return PlayStream(voice, playback);
    Mix_Chunk& chunk = Load(playback.file, playback.pitch);
    const int channel = mixer->Mix_GroupAvailable(-1);
    if (channel < 0 || chunk.alen == 0) return;
    voices[channel] = voice;
    Channel& state = channels[size_t(channel)];
    state.now = Channel::Playing;
    state.volume = std::clamp(playback.volume, 0.f, 1.f);
    // Baked clips rise from silence by themselves, and a glide would blunt a hit. A loop may begin anywhere
    // in its wave.
    state.glide.gain = playback.loop ? 0 : state.volume;
    state.glide.target = state.volume;
    // Effects go when a channel finishes, so each playing needs its own.
    if (!mixer->Mix_RegisterEffect(channel, GlideChannel, nullptr, &state.glide))
      return LogError("Cannot play {}: {}", playback.file, SDL_GetError());
    mixer->Mix_Volume(channel, MixerVolume(1));
    mixer->Mix_PlayChannel(channel, &chunk, playback.loop ? -1 : 0);
  }

  // Decoded on a thread of its own, so that the game goes on meanwhile.
  void Prepare(const std::string& file, float pitch) override {
    if (clips.contains({file, pitch})) return;
    if (!decoder.joinable()) decoder = std::thread([this] { DecodeAsked(); });
    const std::lock_guard lock(decoding.mutex);
    const ClipKey key(file, pitch);
    if (std::ranges::find(decoding.asked, key) != decoding.asked.end() || decoding.underWay == key ||
        decoding.done.contains(key))
      return;
    decoding.asked.push_back(key);
    decoding.changed.notify_all();
  }

  // A channel that has finished never touches its chunk again; a paused one still counts as playing.
  void ForgetClips() override {
    Settle();
    std::set<const Mix_Chunk*> sounding;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (mixer->Mix_Playing(channel)) sounding.insert(mixer->Mix_GetChunk(channel));
    }
    std::erase_if(clips, [&](const auto& entry) { return !sounding.contains(&entry.second.chunk); });
  }

  void SetVolume(VoiceId voice, float volume) override {
    Settle();
    if (voice == streamVoice) streamTarget = MixerVolume(volume);
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    Channel& state = channels[size_t(*channel)];
    state.volume = std::clamp(volume, 0.f, 1.f);
    if (state.now == Channel::Playing) state.glide.target = state.volume;
  }

  void SetPaused(VoiceId voice, bool paused) override {
    Settle();
    if (voice == streamVoice) paused ? mixer->Mix_PauseMusic() : mixer->Mix_ResumeMusic();
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    Channel& state = channels[size_t(*channel)];
    if (paused && state.now == Channel::Playing) state.now = Channel::Pausing;
    if (!paused && state.now == Channel::Paused) mixer->Mix_Resume(*channel);
    if (!paused) state.now = Channel::Playing;
    state.glide.target = state.now == Channel::Playing ? state.volume : 0;
  }

  void Stop(VoiceId voice) override {
    Settle();
    if (voice == streamVoice) StopStream();
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    voices[*channel].reset();
    Channel& state = channels[size_t(*channel)];
    state.glide.target = 0;
    // A paused channel is silent already, and would never get to the end of a fade.
    if (state.now == Channel::Paused) mixer->Mix_HaltChannel(*channel);
    state.now = state.now == Channel::Paused ? Channel::Playing : Channel::Stopping;
  }

 private:
  using ClipKey = std::pair<std::string, float>;  // File and pitch.
  struct Clip {
    std::vector<Uint8> samples;
    Mix_Chunk chunk;
  };
  // What Prepare has asked for, and what has come of it.
  struct Decoding {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<ClipKey> asked;
    std::optional<ClipKey> underWay;
    std::map<ClipKey, std::vector<Uint8>> done;
    bool stopping = false;
  };

  // A channel fades out before it pauses or stops, so those wait here until it is silent.
  struct Channel {
    enum { Playing, Pausing, Paused, Stopping } now = Playing;  // A free channel counts as playing.
    float volume = 1;                                           // To go back to.
    Glide glide;
  };

  // Runs on the mixer's thread, once a buffer is mixed.
  static void AfterMixing(void* device, Uint8* stream, int bytes) {
    RestoreHeadroom(stream, bytes);
    static_cast<MixerDevice*>(device)->GlideStream();
  }

  void GlideStream() {
    const int target = streamTarget;
    if (streamStartsAtTarget.exchange(false)) streamVolume = target;
    if (streamVolume == target) return;
    streamVolume += std::clamp(target - streamVolume, -kStreamStepsABuffer, kStreamStepsABuffer);
    mixer->Mix_VolumeMusic(streamVolume);
  }

  // Carries out the pauses and stops whose fades have ended.
  void Settle() {
    for (int channel = 0; channel < kChannels; ++channel) {
      Channel& state = channels[size_t(channel)];
      if (state.now == Channel::Playing || state.now == Channel::Paused || state.glide.gain > 0) continue;
      if (!mixer->Mix_Playing(channel)) {
        state.now = Channel::Playing;
      } else if (state.now == Channel::Pausing) {
        mixer->Mix_Pause(channel);
        state.now = Channel::Paused;
      } else {
        mixer->Mix_HaltChannel(channel);
        state.now = Channel::Playing;
      }
    }
  }

  bool Open() {
    if (!mixer.emplace().IsLoaded()) return false;
    HushAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started &&
        mixer->Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) {
      mixer->Mix_AllocateChannels(kChannels);
      mixer->Mix_SetPostMix(AfterMixing, this);
      return true;
    }
    LogWarning("No sound device, so the game plays silent ({}).", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }

  void DecodeAsked() {
    std::vector<Uint8> ownRoom(kConvertingRoom);
    std::unique_lock lock(decoding.mutex);
    for (;;) {
      decoding.changed.wait(lock, [&] { return decoding.stopping || !decoding.asked.empty(); });
      if (decoding.stopping) break;
      const ClipKey key = decoding.underWay.emplace(decoding.asked.front());
      decoding.asked.pop_front();
      lock.unlock();
      std::vector<Uint8> samples = Decode(key.first, key.second, ownRoom);
      lock.lock();
      decoding.done[key] = std::move(samples);
      decoding.underWay.reset();
      decoding.changed.notify_all();
    }
    lock.unlock();
    SDL_TLSCleanup();
  }

  // What Prepare asked to be decoded, once it is; nothing if it was not asked for or had not begun.
  std::optional<std::vector<Uint8>> TakeDecoded(const ClipKey& key) {
    std::unique_lock lock(decoding.mutex);
    if (std::erase(decoding.asked, key) > 0) return std::nullopt;
    decoding.changed.wait(lock, [&] { return decoding.underWay != key; });
    const auto found = decoding.done.find(key);
    if (found == decoding.done.end()) return std::nullopt;
    std::vector<Uint8> samples = std::move(found->second);
    decoding.done.erase(found);
    return samples;
  }

  Mix_Chunk& Load(const std::string& file, float pitch) {
    const auto [entry, isNew] = clips.try_emplace({file, pitch});
    Clip& clip = entry->second;
    if (!isNew) return clip.chunk;
    std::optional<std::vector<Uint8>> decoded = TakeDecoded(entry->first);
    clip.samples = decoded ? std::move(*decoded) : Decode(file, pitch, room);
    clip.chunk = {.abuf = clip.samples.data(), .alen = Uint32(clip.samples.size()), .volume = MIX_MAX_VOLUME};
    if (clip.samples.empty()) LogError("Cannot play {}: {}", file, SDL_GetError());
    return clip.chunk;
  }

  std::optional<int> ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(voices, std::optional(voice));
    return found == voices.end() ? std::nullopt : std::optional(int(found - voices.begin()));
  }

  void PlayStream(VoiceId voice, const Playback& playback) {
    StopStream();
    stream = mixer->Mix_LoadMUS(playback.file.c_str());
    if (!stream) return LogError("Cannot play {}: {}", playback.file, SDL_GetError());
    streamVoice = voice;
    // A new stream starts from its own beginning, at once.
    streamTarget = MixerVolume(playback.volume);
    streamStartsAtTarget = true;
    mixer->Mix_VolumeMusic(streamTarget);
    mixer->Mix_PlayMusic(stream, playback.loop ? -1 : 0);
  }

  void StopStream() {
    mixer->Mix_FreeMusic(std::exchange(stream, nullptr));
    streamVoice.reset();
  }

  std::optional<MixerLibrary> mixer;
  std::map<ClipKey, Clip> clips;  // Loaded when first played, unless prepared.
  Decoding decoding;
  std::array<std::optional<VoiceId>, kChannels> voices;  // Who played last on each channel.
  std::array<Channel, kChannels> channels;
  std::vector<Uint8> room =
      std::vector<Uint8>(kConvertingRoom);  // Kept, since fresh memory is slow to touch.
  Mix_Music* stream = nullptr;
  std::optional<VoiceId> streamVoice;
  std::atomic<int> streamTarget = 0;
  std::atomic<bool> streamStartsAtTarget = false;
  int streamVolume = 0;  // Moved only on the mixer's thread.
  std::atomic<bool> ready = false;
  std::thread opening;  // Last, so that all it touches exists when it starts.
  std::thread decoder;  // Started by the first Prepare.
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSoundDevice() { return std::make_unique<MixerDevice>(); }

}  // namespace nine::platform
