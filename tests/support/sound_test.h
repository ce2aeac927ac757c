// A World with a few made-up sounds, and a sound device that only remembers its orders.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "support/world_test.h"

namespace nine {

struct FakeSpeakers : platform::SoundDevice {
  bool IsReady() const override { return ready; }
  void Play(platform::VoiceId voice, const platform::Playback& playback) override {
    voices[voice] = playback;
  }
  void SetVolume(platform::VoiceId voice, float volume) override { voices.at(voice).volume = volume; }
  void SetPaused(platform::VoiceId, bool value) override { paused = value; }
  void Stop(platform::VoiceId voice) override { voices.erase(voice); }
  void Prepare(const std::string& file, float) override { prepared.push_back(file); }

  // What was started and not stopped, oldest first.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& [id, voice] : voices) files.push_back(voice.file);
    return files;
  }
  const platform::Playback& Oldest() const { return voices.at(voices.empty() ? 0 : voices.begin()->first); }

  std::map<platform::VoiceId, platform::Playback> voices;
  std::vector<std::string> prepared;  // Files, in order.
  bool ready = true;
  bool paused = false;
};

// Speakers that also note when each clip reached them, by game time, so that a test can tell when the blow in
// it was heard: `clip.loudest` after `at`.
struct TimedSpeakers : FakeSpeakers {
  struct Start {
    platform::VoiceId voice;
    AudioClip clip;
    double at;
  };

  // A baked clip is SOUND.VARIANT.wav.
  static std::string_view SoundOf(std::string_view file) {
    file = file.substr(file.rfind('/') + 1);
    file = file.substr(0, file.rfind('.'));
    return file.substr(0, file.rfind('.'));
  }

  void Play(platform::VoiceId voice, const platform::Playback& playback) override {
    FakeSpeakers::Play(voice, playback);
    for (const AudioClip& clip : FindClips(SoundOf(playback.file)))
      if (playback.file.ends_with(clip.file)) started.push_back({voice, clip, Time().Now()});
  }

  // Those of that sound that started after the first `skipped`.
  std::vector<Start> StartedSince(size_t skipped, std::string_view sound) const {
    std::vector<Start> found;
    for (size_t at = skipped; at < started.size(); ++at)
      if (started[at].clip.name == sound) found.push_back(started[at]);
    return found;
  }

  std::vector<Start> started;
};

class SoundTest : public WorldTest, public Object {
 protected:
  SoundTest() {
    Assets().Supply("audio/index.json", R"({
      "Pop": {"music": false, "clips": [{"file": "pop1", "seconds": 0.5}, {"file": "pop2", "seconds": 0.5}]},
      "Hum": {"music": false, "clips": [{"file": "hum", "seconds": 1}]},
      "Waltz": {"music": true, "clips": [{"file": "waltz", "seconds": 2}]},
      "March": {"music": true, "clips": [{"file": "march", "seconds": 2}]}})");
    Audio().SetDevice(std::unique_ptr<FakeSpeakers>(speakers));
    Audio().played.Connect(this, [this](std::string_view name) { played.emplace_back(name); });
  }

  FakeSpeakers* speakers = new FakeSpeakers;  // The mixer owns it.
  std::vector<std::string> played;
};

}  // namespace nine
