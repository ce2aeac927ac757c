/*
 * Looks up a record's fields in its layers, reports errors against the data, and resolves node
 * paths. Lookups go through Take, which also notes the key. RefuseUnknown compares the layers with
 * those notes, so it has to run after the record has described itself. Where a key is absent, the
 * error falls on the last layer.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

namespace nine {

Data Fields::Take(std::string_view key) {
  // Noted even when no layer has it, so that RefuseUnknown can offer it in its message.
  known.emplace_back(key);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (Data value = (*layer)[key]) return value;
  }
  return {};
}

void Fields::Fail(std::string_view key, std::string_view why) {
  if (const Data value = Take(key)) value.Fail(why);
  layers.back().Fail(fmt::format("{}: {}", key, why));
}

void Fields::RefuseUnknown() const {
  for (const Data& layer : layers) {
    for (const auto& [key, value] : layer.Members()) {
      if (std::ranges::find(known, key) != known.end()) continue;
      value.Fail(fmt::format("unknown field; there are: {}", fmt::join(known, ", ")));
    }
  }
}

Node* Fields::Namesake(std::string_view key) const { return Self() ? Self()->FindBelow(key).Get() : nullptr; }

void Fields::RefuseUnfitNamesake(std::string_view key, std::string_view wanted) const {
  if (!Namesake(key)) return;
  layers.back().Fail(fmt::format("the node \"{}\" has no {}; give it one, or set the field", key, wanted));
}

void Fields::FailAbsent(std::string_view key) const {
  layers.back().Fail(fmt::format("the field \"{}\" must be set", key));
}

Node& ReadNode(const Data& data) {
  const auto [self, top] = data.GetScope();
  if (!self) data.Fail("only scenes and prefabs can refer to nodes");

  const std::string_view path = data.Text();
  Ref<Node> found = path.starts_with('/') ? top->Find(path.substr(1)) : self->Find(path);
  // "Line" gets a second try from the top of the file; "./Line" and "../Line" do not, being tied
  // to this node.
  if (!found && !path.starts_with('.')) found = top->Find(path);
  if (!found) data.Fail(fmt::format("there is no node \"{}\"", path));
  return *found;
}

}  // namespace nine
