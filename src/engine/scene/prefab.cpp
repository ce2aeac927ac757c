/*
 * Turns prefab names into files, makes copies from them and loads them ahead of need. The ways of
 * making a copy all lead to InstantiateFile, which hands the work to SceneBuilder and takes the
 * top of the scene when there is no parent. Preloading instead walks the loaded data and follows
 * each text that names an existing prefab.
 */
#include "engine/scene/prefab.h"

#include <set>

#include "engine/data/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_builder.h"

namespace nine {
namespace {

// Any text may be the name of a prefab.
void PreloadNamed(const Data& data, std::set<std::string>& read) {
  if (data.IsText()) {
    const Prefab named{std::string(data.Text())};
    if (!named || read.contains(named.name) || !named.Exists()) return;
    // Entered before the descent, so that prefabs naming each other do not recurse for ever.
    read.insert(named.name);
    PreloadNamed(Assets().Load(named.File()), read);
  } else if (data.IsList()) {
    for (const Data& item : data.Items()) PreloadNamed(item, read);
  } else if (data.IsObject()) {
    for (const auto& [key, value] : data.Members()) PreloadNamed(value, read);
  }
}

}  // namespace

bool Prefab::Exists() const { return Assets().Has(File()); }

void Read(const Data& data, Prefab& out) {
  out = data.As<std::string>();
  if (!out.Exists()) data.Fail("there is no " + out.File());
}

Node& Instantiate(const Prefab& prefab, Ref<Node> parent, const std::function<void(Node&)>& prepare) {
  return InstantiateFile(prefab.File(), parent, prepare);
}

void Preload(const Prefab& prefab) {
  // The first prefab counts as read from the start, in case one below names it.
  std::set<std::string> read{prefab.name};
  PreloadNamed(Assets().Load(prefab.File()), read);
}

Node& InstantiateAt(const Prefab& prefab, Vec2 position, Ref<Node> parent) {
  // Placed during `prepare`, so the components already find the copy at this point when they are
  // created.
  return Instantiate(prefab, parent, [position](Node& copy) { copy.SetPosition(position); });
}

Node& InstantiateFile(const std::string& path, Ref<Node> parent, const std::function<void(Node&)>& prepare) {
  return SceneBuilder::BuildUnder(parent ? *parent : World::Current().Scene(), path, prepare);
}

}  // namespace nine
