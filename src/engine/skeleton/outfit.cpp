/*
 * Stacks skins into layers once, then answers which sprite a part shows by searching that stack
 * from the top. The constructor fills the layers and tints, which stay fixed from then on, so Find
 * can keep its answers by part number and Reach its result. Show falls back from the asked part to
 * the one the slot shows at rest.
 */
#include "engine/skeleton/outfit.h"

#include <ranges>

#include <fmt/core.h>

#include "engine/data/assets.h"
#include "engine/skeleton/pose_reader.h"
#include "engine/skeleton/posture.h"

namespace nine {
namespace {

constexpr int kDeepestNesting = 16;
constexpr std::string_view kBaseSkin = "default";
constexpr std::string_view kTintSuffix = ".color";

}  // namespace

Outfit::Outfit(const Rig& rig, std::span<const std::string> skins) : rig(rig), tints(rig.slots.size()) {
  if (rig.HasSkin(kBaseSkin)) PutOn(rig.skinSources.find(kBaseSkin)->second, 0);
  for (const std::string& skin : skins) {
    if (rig.HasSkin(skin)) {
      PutOn(rig.skinSources.find(skin)->second, 0);
    } else if (skin != kBaseSkin) {
      NoteMissing("skin", fmt::format("{}:{}", rig.name, skin));
    }
  }
}

void Outfit::PutOn(const Data& skin, int depth) {
  if (depth > kDeepestNesting) skin.Fail("these skins lead round in a circle");
  for (const Data& layer : OneOrMany(skin)) {
    if (layer.IsObject()) {
      PutOnParts(layer);
    } else if (const std::string text(layer.Text()); text.starts_with('@')) {
      const auto other = rig.skinSources.find(text.substr(1));
      if (other == rig.skinSources.end()) layer.Fail(fmt::format("{} has no such skin", rig.name));
      PutOn(other->second, depth + 1);
    } else {
      layers.push_back({.sprite = text.find('*') == text.npos ? text + "/*" : text});
    }
  }
}

void Outfit::PutOnParts(const Data& parts) {
  for (const auto& [key, value] : parts.Members()) {
    if (!key.ends_with(kTintSuffix)) {
      layers.push_back({std::string(key), value.As<std::string>()});
      continue;
    }
    const int slot = rig.FindSlot(key.substr(0, key.size() - kTintSuffix.size()));
    if (slot < 0) value.Fail(fmt::format("{} has no such slot", rig.name));
    tints[slot] = value.As<Color>();
  }
}

Sprite Outfit::Show(int slot, int part) {
  if (const auto& sprite = Find(part)) return *sprite;
  return Find(rig.slots[slot].part).value_or(Sprite());
}

const std::optional<Sprite>& Outfit::Find(int part) {
  // A pose may add parts to the rig after this outfit was made, so the list catches up here. That
  // can move the answers: a returned reference is good until the next call.
  if (size_t(part) >= answers.size()) answers.resize(rig.Parts().size());
  if (!answers[part].known) answers[part] = {true, Search(rig.Parts()[part])};
  return answers[part].sprite;
}

std::optional<Sprite> Outfit::Search(const std::string& part) const {
  // Such a part passes by the skins. An empty one counts as found, so Show does not fall back to
  // the rest part.
  if (part.empty() || part.find('/') != part.npos) return Sprite(part);
  for (const Layer& layer : layers | std::views::reverse) {
    // A layer for this very part wins unchecked, while a pattern whose sprite does not exist lets
    // the search go on down.
    if (layer.part == part) return Sprite(layer.sprite);
    const size_t star = layer.sprite.find('*');
    if (!layer.part.empty() || star == layer.sprite.npos) continue;
    const std::string name = std::string(layer.sprite).replace(star, 1, part);
    if (Sprite::Exists(name)) return Sprite(name);
  }
  return std::nullopt;
}

float Outfit::Reach() {
  if (reach) return *reach;
  reach = 0;
  for (int i = 0; i < int(rig.slots.size()); ++i) {
    const Slot& slot = rig.slots[i];
    const Transform place = RestPlace(rig, slot.bone) * Transform::From(slot.at, slot.angle, slot.scale);
    const Rect box = place.Bounds(Show(i, slot.part).Frame());
    // The farthest of the four sides counts: a box from (-30, -80) to (20, 10) gives 80.
    reach = std::max({*reach, -box.min.x, -box.min.y, box.max.x, box.max.y});
  }
  return *reach;
}

}  // namespace nine
