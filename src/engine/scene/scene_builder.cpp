/*
 * Builds a branch in two passes. Apply first walks the data, taking a node's prefab before its own
 * keys, makes the nodes, attaches the components and files what was written for each component
 * under `layers`. Once the whole branch stands, DescribeAll hands each component its collected
 * data in one go. A component is thus described once, however many files wrote about it, and can
 * already look for nodes elsewhere in the branch.
 */
#include "engine/scene/scene_builder.h"

#include "engine/data/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace nine {
namespace {

constexpr int kDeepestPrefab = 32;

// "prefabs/effects/Blood.json" gives "Blood".
std::string StemOf(const std::string& path) {
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is kept.
  const std::string file = path.substr(path.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

}  // namespace

std::unique_ptr<Node> SceneBuilder::Build(const std::string& path) {
  auto top = std::make_unique<Node>(StemOf(path));
  SceneBuilder builder;
  builder.Apply(*top, Assets().Load(path), *top);
  builder.DescribeAll(*top);
  return top;
}

Node& SceneBuilder::BuildUnder(Node& parent, const std::string& path,
                               const std::function<void(Node&)>& prepare) {
  std::unique_ptr<Node> branch = Build(path);
  if (!prepare) return parent.Adopt(std::move(branch));

  // Held back under a parent that stands where the real one does, but outside the tree.
  Node standIn("");
  standIn.worldTransform = parent.WorldTransform();
  standIn.stale = false;
  Node& copy = standIn.Adopt(std::move(branch));
  prepare(copy);
  return parent.Adopt(copy.Detach());
}

void SceneBuilder::Apply(Node& node, const Data& data, Node& top) {
  // Taken first wherever it stands among the keys, so that the node's own keys land on top of the
  // prefab's.
  if (const Data prefab = data["prefab"]) ApplyPrefab(node, prefab);
  for (const auto& [key, value] : data.Members()) ApplyKey(node, key, value, top);
}

void SceneBuilder::ApplyPrefab(Node& node, const Data& name) {
  // Counts nesting, not prefabs in all: it drops again on the way out, so forty siblings pass
  // while a 33rd level fails.
  if (++prefabDepth > kDeepestPrefab) name.Fail("this prefab contains itself");
  const std::string file = name.As<Prefab>().File();
  const std::string ownName = node.name;
  Apply(node, Assets().Load(file), node);
  // An unnamed child whose prefab is "prefabs/effects/Blood.json" becomes "Blood", unless that
  // file gives a name or has a prefab of its own.
  if (node.name.empty()) node.name = ownName.empty() ? StemOf(file) : ownName;
  --prefabDepth;
}

void SceneBuilder::ApplyKey(Node& node, std::string_view key, const Data& value, Node& top) {
  if (key == "prefab") return;
  if (key == "name") return Read(value, node.name);
  if (key == "tag") return Read(value, node.tag);
  if (key == "layer") return Read(value, node.layer);
  if (key == "active") return Read(value, node.active);
  if (key == "position") return node.SetLocalPosition(value.As<Vec2>());
  if (key == "rotation") return node.SetRotation(value.As<float>());
  if (key == "scale") return node.SetScale(value.As<Vec2>());
  if (key == "opacity") return node.SetOpacity(value.As<float>());

  if (key == "components") {
    // The fields are not read until DescribeAll, so they carry along the node and the file's top
    // that they were written for.
    for (const auto& [kind, fields] : value.Members())
      AddComponent(node, kind, fields.InScope({&node, &top}));
  } else if (key == "children") {
    for (const Data& child : value.Items()) Apply(node.AddChild(""), child, top);
  } else if (key == "overrides") {
    for (const auto& [path, changes] : value.Members()) {
      // The path must lead to a node that exists by now; those of the prefab do, as it was applied
      // first.
      const Ref<Node> target = node.Find(path);
      if (!target) changes.Fail("there is no such node to override");
      Apply(*target, changes, top);
    }
  } else {
    value.Fail(
        "unknown key; a node has: name, prefab, tag, layer, active, position, rotation, scale, opacity, "
        "components, children, overrides");
  }
}

void SceneBuilder::AddComponent(Node& node, std::string_view kind, const Data& fields) {
  const auto& makers = PerRun<Registry>().makers;
  const auto maker = makers.find(kind);
  if (maker == makers.end()) fields.Fail("no component of this name is registered");

  const auto inherited = std::ranges::find(node.components, kind, &Component::kind);
  if (fields.IsNull() && inherited != node.components.end()) {
    // The entry goes with the component, since `layers` is keyed by address and a later component
    // could be given the same one.
    layers.erase(inherited->get());
    node.components.erase(inherited);
    return;
  }
  // A null that finds nothing to remove ends up here and fails too.
  if (!fields.IsObject()) fields.Fail("expected an object of fields");
  const bool isNew = inherited == node.components.end();
  layers[isNew ? &node.Attach(maker->second(), maker->first) : inherited->get()].push_back(fields);
}

// By index, since a component may add others or children while it is described.
void SceneBuilder::DescribeAll(const Node& node) {
  for (size_t i = 0; i < node.components.size(); ++i) {
    Component& component = *node.components[i];
    const auto written = layers.find(&component);
    if (written == layers.end()) continue;
    Fields fields(std::move(written->second));
    fields.Optional("enabled", component.enabled);
    component.Describe(fields);
    // Must follow Describe, which is where the component asks for the fields it knows.
    fields.RefuseUnknown();
  }
  for (size_t i = 0; i < node.children.size(); ++i) DescribeAll(*node.children[i]);
}

}  // namespace nine
