// A stored branch of nodes, and making copies of it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "platform/geometry.h"

namespace nine {

class Data;
class Node;

// "characters/runner" is prefabs/characters/runner.json. As a field, it is checked to exist.
struct Prefab {
  Prefab() = default;
  Prefab(std::string name) : name(std::move(name)) {}
  Prefab(const char* name) : name(name) {}

  explicit operator bool() const { return !name.empty(); }
  std::string File() const { return "prefabs/" + name + ".json"; }
  bool Exists() const;

  std::string name;
};

void Read(const Data& data, Prefab& out);

// A copy of the prefab under `parent`, or at the top of the scene. Its components are created before this
// returns, just after `prepare` has had its turn. Throws DataError, leaving nothing behind, if it is broken.
Node& Instantiate(const Prefab& prefab, Ref<Node> parent = nullptr,
                  const std::function<void(Node&)>& prepare = {});

// Reads the prefab's file now, and those of every prefab that it names in any field, however deep, so that
// the first copy made in the middle of play does not wait for them.
void Preload(const Prefab& prefab);

// The same, at a point of the world.
Node& InstantiateAt(const Prefab& prefab, Vec2 position, Ref<Node> parent = nullptr);

// The same from any asset in the format of a prefab: "levels/rope/1.json".
Node& InstantiateFile(const std::string& path, Ref<Node> parent = nullptr,
                      const std::function<void(Node&)>& prepare = {});

}  // namespace nine
