/*
 * Plays one-shot sounds through one source and looped music through another, both on child nodes
 * made in OnCreate. Two independent controls shape the music: CrossFadeTo moves the mixer's music
 * level, while FadeMusicTo moves the source's own volume, so both routines can run at once without
 * overwriting each other. Settings go to the player's record first and then to the mixer.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/ui/ui_system.h"
#include "framework/save/player_record.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

// All in seconds.
constexpr float kMixBufferClearDelay = 0.05f;
constexpr float kCrossFadeHalf = 0.3f;
constexpr float kMusicFade = 1;
constexpr float kUsualFrame = 1 / 60.f;

float StoredMusicVolume() {
  const Ref<PlayerRecord> record = PlayerRecord::Loaded();
  return record ? record->MusicVolume() : 1;
}

// Before the record is loaded a setting is only applied.
template <class Value>
void Store(void (PlayerRecord::*set)(Value), Value value) {
  if (PlayerRecord* record = PlayerRecord::Loaded().Get()) (record->*set)(value);
}

}  // namespace

void AudioManager::Describe(Fields& fields) { fields.Optional("mixerAudioManager", mixerAudioManager); }

void AudioManager::OnCreate() {
  if (!CheckInstance()) return;
  sfx = &node->AddChild("sfx").Add<AudioSource>();
  music = &node->AddChild("music").Add<AudioSource>();
  music->bus = Bus::Music;
  music->loop = true;
  PerRun<UiSystem>().clickSound.Connect(this, [](const std::string& name) { nine::Shot(name); });
}

void AudioManager::OnUpdate() {
  mixBufferAge += Time().RealDelta();
  // The window runs on its own clock, not from each sound: a sound started 0.04 s into it may be
  // repeated about 0.01 s later.
  if (mixBufferAge < kMixBufferClearDelay) return;
  mixBuffer.clear();
  mixBufferAge = 0;
}

void AudioManager::Shot(std::string_view name) {
  if (std::ranges::find(mixBuffer, name) != mixBuffer.end()) return;
  const AudioClip clip = GetAudioClip(name);
  if (!clip) return;
  mixBuffer.push_back(clip.name);
  sfx->PlayOneShot(clip);
}

AudioClip AudioManager::GetAudioClip(std::string_view name) const {
  const AudioClip clip = Utils::GetRandom(FindClips(name));
  // A music track comes out as an empty clip, so neither Shot nor SoundClip can start music as a
  // sound effect.
  return clip.isMusic ? AudioClip() : clip;
}

void AudioManager::PlayMusic(std::string_view trackName) {
  if (trackName == currentTrack) return;
  if (!trackName.empty()) currentTrack = trackName;
  const AudioClip track = FindClip(trackName);
  // Two cross-fades running together would both write the music level and the clip, so the earlier
  // one ends first.
  crossFade.Stop();
  crossFade = CrossFadeTo(track.isMusic ? track : AudioClip());
}

// Each half runs the whole way between the player's volume and silence, so neither end jumps.
Routine AudioManager::CrossFadeTo(AudioClip track) {
  // Skipped when no clip is set, so a first track goes straight to its fade in. With a stored
  // volume of 0.8 and 0.15 s left, the level is 0.15 / 0.3 * 0.8 = 0.4. The volume is read anew in
  // each frame, so a change of the setting during the fade is followed.
  for (float counter = kCrossFadeHalf; music->clip && counter > 0; counter -= Time().RealDelta()) {
    ChangeMusicVolume(counter / kCrossFadeHalf * StoredMusicVolume());
    co_await NextFrame();
  }
  music->Stop();
  music->clip = track;
  if (!track) co_return;

  music->Play();
  for (float counter = 0; counter < kCrossFadeHalf; counter += Time().RealDelta()) {
    ChangeMusicVolume(counter / kCrossFadeHalf * StoredMusicVolume());
    co_await NextFrame();
  }
  // The loop ends without having written the full volume, so it is set exactly here.
  ChangeMusicVolume(StoredMusicVolume());
}

void AudioManager::FadeVolumnMusic(bool isEnable) {
  fade.Stop();  // A fade out that ran on would silence the scene that has just asked for music.
  fade = FadeMusicTo(isEnable ? 1 : 0);
}

// Counts frames, so it also runs to its end while the game is paused.
Routine AudioManager::FadeMusicTo(float target) {
  // Starting from the present volume lets a fade that replaces another carry on without a jump.
  const float from = music->volume;
  // One second's worth of frames at the current rate: a delta of 0.02 gives 50 steps. A paused
  // game has a delta of 0, which cannot be divided by, so 1/60 stands in and gives 60 steps.
  const float steps = kMusicFade / (Time().Delta() > 0 ? Time().Delta() : kUsualFrame);
  for (float step = 0; step < steps && from != target; ++step) {
    music->volume = glm::mix(from, target, glm::smoothstep(0.f, steps, step));
    co_await NextFrame();
  }
  music->volume = target;
}

// Besides the switch this writes the volume, through SetMusicVolume: turning the music on stores 1
// in place of an earlier 0.4, say. SetSoundFX works the same way.
void AudioManager::SetMusic(bool value) {
  Store(&PlayerRecord::SetMusic, value);
  SetMusicVolume(value ? 1 : 0);
}

void AudioManager::SetSoundFX(bool value) {
  Store(&PlayerRecord::SetSoundFX, value);
  SetSoundFXVolume(value ? 1 : 0);
}

void AudioManager::Mute(bool value) {
  Store(&PlayerRecord::SetMuteAll, value);
  SetMasterWithVolume(value ? 0 : 1);
}

void AudioManager::SetMusicVolume(float value) {
  Store(&PlayerRecord::SetMusicVolume, value);
  ChangeMusicVolume(value);
}

void AudioManager::SetSoundFXVolume(float value) {
  Store(&PlayerRecord::SetSoundFXVolume, value);
  ChangeSFXVolume(value);
}

void AudioManager::SetMasterWithVolume(float value) {
  Store(&PlayerRecord::SetMasterVolume, value);
  ChangeMasterVolume(value);
}

void Shot(std::string_view name) {
  if (AudioManager::Exists()) AudioManager::Instance().Shot(name);
}

AudioClip SoundClip(std::string_view name) {
  return AudioManager::Exists() ? AudioManager::Instance().GetAudioClip(name) : AudioClip();
}

void FadeMusic(bool audible) {
  if (AudioManager::Exists()) AudioManager::Instance().FadeVolumnMusic(audible);
}

}  // namespace nine
