// Copies of prefabs that are switched off and kept instead of being destroyed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nine {

// One per run: PerRun<Pool>(). Copies rest in the scene and go with it. A reused copy has the prefab's own
// transform and opacity again and is enabled again; whatever else must start afresh does so in OnEnable.
class Pool {
 public:
  // Under `parent` or at the top of the scene; at a point of the world, or else where the prefab says.
  Node& Spawn(const Prefab& prefab, std::optional<Vec2> position = std::nullopt, Ref<Node> parent = nullptr);

  // A node that came from no pool is destroyed. Returning a copy twice does no harm.
  void Despawn(Node& copy);
  // Forgotten if the copy returns sooner, so that it never cuts short the copy's next use.
  void DespawnAfter(Node& copy, float seconds, TimeBase base = TimeBase::Game);

 private:
  Node* TakeResting(const std::string& prefab);

  std::map<std::string, std::vector<Ref<Node>>> resting;
};

}  // namespace nine
