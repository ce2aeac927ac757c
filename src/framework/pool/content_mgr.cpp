/*
 * Finds a prefab by key and takes an instance of it from the pool, or gives one back. The getters
 * all end in Spawn, which tries the scene's own list, then an index of the effects folder, and
 * finally notes the key as missing and returns null. The index is shared for the run and does not
 * depend on a manager being in the scene.
 */
#include "framework/pool/content_mgr.h"

#include "engine/data/assets.h"
#include "engine/scene/pool.h"
#include "platform/log.h"

namespace nine {
namespace {

struct EffectFolder {
  EffectFolder() {
    constexpr std::string_view kRoot = "prefabs/", kEnding = ".json";
    for (const std::string& path : Assets().List("prefabs/effects")) {
      // The root and the ending are cut off: prefabs/effects/tug/coin.json becomes
      // effects/tug/coin, filed under the key coin.
      const std::string name = path.substr(kRoot.size(), path.size() - kRoot.size() - kEnding.size());
      const auto [entry, isNew] = byKey.emplace(name.substr(name.rfind('/') + 1), name);
      // emplace keeps the first file listed under a key, so the later one is logged and cannot be
      // reached by it.
      if (!isNew) LogError("{} has the same pool key as {}; rename one", path, entry->second.File());
    }
  }

  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, Prefab, std::less<>> byKey;
};

}  // namespace

void ContentMgr::ContentType::Describe(Fields& fields) {
  fields.Required("itemType", itemType);
  fields.Required("go", go);
}

Ref<Node> ContentMgr::GetItem(std::string_view key) { return Spawn(key, std::nullopt, nullptr); }

Ref<Node> ContentMgr::GetItem(std::string_view key, Vec2 position, std::optional<float> rotation) {
  const Ref<Node> item = Spawn(key, position, nullptr);
  if (item && rotation) item->SetRotation(*rotation);
  return item;
}

Ref<Node> ContentMgr::GetItemUnder(std::string_view key, Vec2 position, Ref<Node> parent) {
  return Spawn(key, position, parent);
}

void ContentMgr::Despaw(Ref<Node> item, float delay) {
  if (!item) return;
  delay > 0 ? PerRun<Pool>().DespawnAfter(*item, delay) : PerRun<Pool>().Despawn(*item);
}

Ref<Node> ContentMgr::Show(std::string_view key, Vec2 position, float seconds) {
  const Ref<Node> item = GetItem(key, position);
  // With 0 seconds or fewer the item goes back at once, though its reference is still returned.
  Despaw(item, seconds);
  return item;
}

Ref<Node> ContentMgr::Spawn(std::string_view key, std::optional<Vec2> position, Ref<Node> parent) {
  if (Exists()) {
    const auto& listed = Instance().contents;
    const auto entry = std::ranges::find(listed, key, &ContentType::itemType);
    if (entry != listed.end()) return &PerRun<Pool>().Spawn(entry->go, position, parent);
  }
  const auto& filed = PerRun<EffectFolder>().byKey;
  if (const auto entry = filed.find(key); entry != filed.end()) {
    return &PerRun<Pool>().Spawn(entry->second, position, parent);
  }
  NoteMissing("pooled key", key);
  return nullptr;
}

}  // namespace nine
