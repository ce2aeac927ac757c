#include "engine/scene/prefab.h"

#include "engine/data/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_builder.h"

namespace nine {

bool Prefab::Exists() const { return Assets().Has(File()); }

void Read(const Data& data, Prefab& out) {
  out = data.As<std::string>();
  if (!out.Exists()) data.Fail("there is no " + out.File());
}

Node& Instantiate(const Prefab& prefab, Ref<Node> parent, const std::function<void(Node&)>& prepare) {
  return InstantiateFile(prefab.File(), parent, prepare);
}

Node& InstantiateAt(const Prefab& prefab, Vec2 position, Ref<Node> parent) {
  return Instantiate(prefab, parent, [position](Node& copy) { copy.SetPosition(position); });
}

Node& InstantiateFile(const std::string& path, Ref<Node> parent, const std::function<void(Node&)>& prepare) {
  return SceneBuilder::BuildUnder(parent ? *parent : World::Current().Scene(), path, prepare);
}

}  // namespace nine
