/*
 * Answers questions about the running game from its open menus, its controls and its node tree.
 * The answers are plain strings and pixels, copied out at the time of asking, so they do not
 * follow later changes.
 */
#include "playtest/sight.h"

#include "engine/scene/component.h"
#include "engine/ui/survey.h"
#include "framework/ui/canvas_manager.h"
#include "playtest/failure.h"

namespace nine::playtest {
namespace {

void AddOutline(const Node& node, int depth, std::vector<std::string>& lines) {
  // The empty string padded to twice the depth makes the indent, so a node at depth 2 starts after
  // four spaces.
  std::string line =
      fmt::format("{:{}}{} ({:.2f}, {:.2f})", "", depth * 2, node.name, node.Position().x, node.Position().y);
  for (const auto& component : node.Components()) {
    line += fmt::format(" {}{}", component->Kind(), component->IsEnabled() ? "" : "(off)");
  }
  lines.push_back(node.IsActive() ? line : line + " inactive");
  // The parent's line is already in the list, so every branch reads from the top down, inactive
  // nodes included.
  for (int i = 0; i < node.ChildCount(); ++i) AddOutline(node.Child(i), depth + 1, lines);
}

}  // namespace

std::vector<std::string> OpenScreens() {
  std::vector<std::string> screens;
  if (!CanvasManager::IsInstanceValid()) return screens;  // Asking would make one.
  for (const Ref<BaseUIMenu>& menu : CanvasManager::GetAllOpenedUI()) screens.push_back(menu->UIIdentifier());
  return screens;
}

bool IsOpen(std::string_view screen) { return std::ranges::count(OpenScreens(), screen) > 0; }

std::optional<Vec2> FindButton(std::string_view name) {
  // A control that no tap can reach is passed over, so a covered one does not hide another of the
  // same name.
  for (const Ref<Control>& control : ControlsNamed(name)) {
    if (const std::optional<Vec2> pixel = TapPixel(*control)) return pixel;
  }
  return std::nullopt;
}

std::vector<std::string> Outline(std::string_view path) {
  Node& root = World::Current().Root();
  const Ref<Node> top = path.empty() ? &root : root.Find(path);
  if (!top) throw Failure("there is no node \"{}\"", path);
  std::vector<std::string> lines;
  AddOutline(*top, 0, lines);
  return lines;
}

}  // namespace nine::playtest
