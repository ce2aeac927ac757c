/*
 * Finds sounds by name in an index that is read into a library kept for the run. FindClips hands
 * out a view into that library, and FindClip and Read copy the first variant or give a default
 * clip.
 */
#include "engine/audio/audio_clip.h"

#include "engine/data/assets.h"
#include "engine/scene/world.h"

namespace nine {
namespace {

constexpr std::string_view kIndex = "audio/index.json";

struct ClipLibrary {
  ClipLibrary() {
    // Without an index the library stays empty, and each name asked for counts as unknown.
    if (!Assets().Has(kIndex)) return;
    index = Assets().Load(kIndex);
    for (const auto& [name, sound] : index.Members()) {
      for (const Data& clip : sound["clips"].Items()) {
        const Data loudest = clip["loudest"];
        sounds[name].push_back({name, clip["file"].Text(), clip["seconds"].As<float>(),
                                sound["music"].As<bool>(), loudest ? loudest.As<float>() : 0});
      }
    }
  }

  Data index;  // Holds the text that the clips view.
  std::map<std::string_view, std::vector<AudioClip>> sounds;
};

}  // namespace

std::span<const AudioClip> FindClips(std::string_view name) {
  const auto& sounds = PerRun<ClipLibrary>().sounds;
  if (const auto found = sounds.find(name); found != sounds.end()) return found->second;
  // An empty name finds nothing either, but is not noted as missing.
  if (!name.empty()) NoteMissing("sound", name);
  return {};
}

AudioClip FindClip(std::string_view name) {
  const std::span<const AudioClip> clips = FindClips(name);
  return clips.empty() ? AudioClip() : clips.front();
}

void Read(const Data& data, AudioClip& out) { out = data.IsNull() ? AudioClip() : FindClip(data.Text()); }

}  // namespace nine
