#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/data/assets.h"

namespace nine {
namespace {

constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

// A sound that starts again this soon, in seconds, would only add to the first: ten identical shots in one
// frame are one shot ten times as loud, and a few frames apart they buzz like a comb.
constexpr float kSameSoundGap = 0.03f;
// Voices of one sound that ring at once. The oldest makes way for a new one, so a volley keeps time and stays
// about as loud as a few shots.
constexpr int kMostOfOneSound = 4;

}  // namespace

AudioMixer& Audio() { return PerRun<AudioMixer>(); }

// Each scene has sounds of its own, and all the game's would fill 30 MB. The next scene prepares its own.
AudioMixer::AudioMixer() {
  World::Current().sceneUnloaded.Connect(this, [this] {
    if (device && device->IsReady()) device->ForgetClips();
  });
}

std::string AudioMixer::PathOf(const AudioClip& clip) {
  const std::string path = "audio/" + std::string(clip.file);
  return Assets().Locate(path).value_or(path);
}

void AudioMixer::OnFrameEnd() {
  if (device && device->IsReady() && !unprepared.empty()) {
    device->Prepare(PathOf(unprepared.front()), 1);
    unprepared.erase(unprepared.begin());
  }
  for (Voice& voice : voices) {
    if (device && device->IsReady()) TellDevice(voice);
    if (!voice.paused && !voice.isNew) {
      voice.secondsLeft -= Time().RealDelta();
      voice.age += Time().RealDelta();
    }
    voice.isNew = false;
  }
  // The device runs a little behind, so it is left to finish these by itself.
  std::erase_if(voices, [](const Voice& voice) { return !voice.loop && voice.secondsLeft <= 0; });
}

void AudioMixer::Prepare(std::string_view sound) {
  for (const AudioClip& clip : FindClips(sound)) {
    if (clip.isMusic) continue;
    if (device && device->IsReady()) {
      device->Prepare(PathOf(clip), 1);
    } else if (std::ranges::none_of(unprepared,
                                    [&](const AudioClip& waiting) { return waiting.file == clip.file; })) {
      unprepared.push_back(clip);
    }
  }
}

void AudioMixer::Start(AudioSource& source, const AudioClip& clip, bool isOneShot) {
  const float pitch = clip.isMusic ? 1 : std::clamp(source.pitch, kLowestPitch, kHighestPitch);
  const bool loop = source.loop && !isOneShot;
  voices.push_back({.id = ++lastVoice,
                    .source = &source,
                    .clip = clip,
                    .isOneShot = isOneShot,
                    .loop = loop,
                    .pitch = pitch,
                    .secondsLeft = clip.length / pitch,
                    .audible = loop || clip.isMusic || MakeRoomFor(clip.name)});
  played.Emit(clip.name);
}

// A voice that is not heard is still kept, so that the game runs the same whatever the crowd.
bool AudioMixer::MakeRoomFor(std::string_view sound) {
  std::vector<Voice*> same;
  for (Voice& voice : voices) {
    if (voice.audible && !voice.loop && voice.clip.name == sound) same.push_back(&voice);
  }
  if (std::ranges::any_of(same, [](const Voice* voice) { return voice->age < kSameSoundGap; })) return false;
  for (size_t oldest = 0; oldest + kMostOfOneSound <= same.size(); ++oldest) {
    if (same[oldest]->onDevice) device->Stop(same[oldest]->id);
    same[oldest]->audible = same[oldest]->onDevice = false;
  }
  return true;
}

void AudioMixer::SetPaused(const AudioSource& source, bool paused) {
  for (Voice& voice : voices) {
    if (voice.source.Get() != &source || voice.isOneShot) continue;
    voice.paused = paused;
    if (voice.onDevice) device->SetPaused(voice.id, paused);
  }
}

void AudioMixer::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices, [&](const Voice& voice) {
    const bool stops = voice.source.Get() == &source && (oneShotsToo || !voice.isOneShot);
    if (stops && voice.onDevice) device->Stop(voice.id);
    return stops;
  });
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(
      voices, [&](const Voice& voice) { return voice.source.Get() == &source && !voice.paused; });
}

bool AudioMixer::HasPausedClip(const AudioSource& source) const {
  return std::ranges::any_of(voices, [&](const Voice& voice) {
    return voice.source.Get() == &source && voice.paused && voice.clip.file == source.clip.file;
  });
}

float AudioMixer::VolumeOf(const AudioSource& source) const {
  const float decibels = Level(Bus::Master) + (source.bus == Bus::Master ? 0 : Level(source.bus));
  return listenerVolume * source.volume * std::pow(10.f, decibels / 20);
}

void AudioMixer::TellDevice(Voice& voice) {
  const float volume = VolumeOf(*voice.source);
  if (voice.onDevice) return device->SetVolume(voice.id, volume);

  // A loop that began while the device was opening still joins in; anything else has missed its moment.
  if (voice.paused || !voice.audible || !(voice.isNew || voice.loop)) return;
  device->Play(voice.id, {.file = PathOf(voice.clip),
                          .streamed = voice.clip.isMusic,
                          .loop = voice.loop,
                          .pitch = voice.pitch,
                          .volume = volume});
  voice.onDevice = true;
}

}  // namespace nine
