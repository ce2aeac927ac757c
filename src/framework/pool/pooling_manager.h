// A pool that makes its copies ahead of time, for things too costly to make in the middle of play. A copy is
// free again once it has been switched off.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/singletons/singleton.h"

namespace nine {

enum class PrefabPoolType { VFX, GAMEOBJECT };
enum class NamePrefabPool { None };

struct PoolingInfo {
  void Describe(Fields& fields);

  PrefabPoolType prefabType = PrefabPoolType::VFX;
  NamePrefabPool namePrefab = NamePrefabPool::None;
  Prefab prefab;
  int countStartSpawn = 0;
};

class PoolingManager final : public SceneSingleton<PoolingManager> {
 public:
  void Describe(Fields& fields) override;

  // Under `parent`, or under the manager. A name with no info gives nothing.
  Ref<Node> GetVFX(NamePrefabPool name, std::optional<Vec2> position = std::nullopt,
                   Ref<Node> parent = nullptr);
  Ref<Node> GetObject(NamePrefabPool name, std::optional<Vec2> position = std::nullopt,
                      Ref<Node> parent = nullptr);

  Routine DisableObjectWithTime(Ref<Node> object, float time);
  void DisableAllObject();

 private:
  struct Shelf {
    PrefabPoolType type;
    std::vector<PoolingInfo> infos;
    std::vector<Ref<Node>> copies;
  };

  void OnStart() override;
  Ref<Node> Take(Shelf& shelf, NamePrefabPool name, std::optional<Vec2> position, Ref<Node> parent);
  Ref<Node> Stock(Shelf& shelf, const PoolingInfo& info);

  Shelf effects{PrefabPoolType::VFX};
  Shelf objects{PrefabPoolType::GAMEOBJECT};
};

}  // namespace nine
