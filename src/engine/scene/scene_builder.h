// Turns a scene or prefab file into nodes. docs/content.md describes the format.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/data.h"

namespace nine {

class Component;
class Node;

class SceneBuilder {
 public:
  // The file's branch, outside the tree and with nothing created yet. Throws DataError.
  static std::unique_ptr<Node> Build(const std::string& path);

  static Node& BuildUnder(Node& parent, const std::string& path, const std::function<void(Node&)>& prepare);

 private:
  // `top` is the top node of the file that `data` is written in.
  void Apply(Node& node, const Data& data, Node& top);
  void ApplyPrefab(Node& node, const Data& name);
  void ApplyKey(Node& node, std::string_view key, const Data& value, Node& top);
  void AddComponent(Node& node, std::string_view kind, const Data& fields);
  void DescribeAll(const Node& node);

  // What each file that had a say wrote for a component, the innermost prefab first.
  std::unordered_map<const Component*, std::vector<Data>> layers;
  int prefabDepth = 0;
};

}  // namespace nine
