/*
 * Answers what is visible and what can be tapped by walking the running canvases from bottom to
 * top. Visibility comes from cutting a widget's area down by the screen and by each clipping box
 * above it; other widgets on top are not considered there. TapPixel adds that check by asking the
 * UiSystem which widget is hit, so its answers match real presses.
 */
#include "engine/ui/survey.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_system.h"

namespace nine {
namespace {

template <class T>
std::vector<Ref<T>> AllOnCanvases() {
  std::vector<Ref<T>> all;
  for (const Canvas* canvas : PerRun<UiSystem>().Canvases()) {
    for (const Ref<T>& each : canvas->node->GetAllBelow<T>()) {
      // A canvas may lie below another one. Counting a widget only for its nearest canvas keeps it
      // from being listed twice.
      if (each->node->template GetAbove<Canvas>().Get() == canvas) all.push_back(each);
    }
  }
  return all;
}

// What the screen and the masks above it leave of a widget, on the canvas.
std::optional<Rect> VisiblePart(Widget& widget) {
  if (!widget.IsRunning() || !IsShown(*widget.node)) return std::nullopt;
  Rect part = widget.GetBox().CanvasArea();
  const auto keepWithin = [&part](const Rect& limit) {
    part = {{std::max(part.min.x, limit.min.x), std::max(part.min.y, limit.min.y)},
            {std::min(part.max.x, limit.max.x), std::min(part.max.y, limit.max.y)}};
  };
  keepWithin(CanvasArea());
  for (const Node* above = widget.node->Parent(); above; above = above->Parent()) {
    const Ref<Box> box = above->Get<Box>();
    if (box && box->Clips()) keepWithin(box->CanvasArea());
  }
  // Limits that do not overlap leave a negative width or height, which counts as nothing visible.
  if (part.Width() <= 0 || part.Height() <= 0) return std::nullopt;
  return part;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Ref<Label>& label : AllOnCanvases<Label>()) {
    if (!label->Text().empty() && VisiblePart(*label)) texts.push_back(label->Text());
  }
  return texts;
}

std::vector<TapTarget> TapTargets() {
  std::vector<TapTarget> targets;
  for (const Ref<Control>& control : AllOnCanvases<Control>()) {
    if (control->Clips()) continue;
    if (const auto pixel = TapPixel(*control)) targets.push_back({control, *pixel});
  }
  return targets;
}

std::optional<Vec2> TapPixel(Control& control) {
  const std::optional<Rect> part = VisiblePart(control);
  if (!part || !control.IsInteractable()) return std::nullopt;
  // Nine points, the middle first, so a partly covered control can still be found. For a visible
  // part 200 wide, x is tried at 100, 30 and 170.
  for (const float y : {0.5f, 0.15f, 0.85f}) {
    for (const float x : {0.5f, 0.15f, 0.85f}) {
      const Vec2 point = part->min + part->Extent() * Vec2(x, y);
      if (PerRun<UiSystem>().WidgetAt(point).Get() == &control) return CanvasToWindow(point);
    }
  }
  return std::nullopt;
}

std::vector<Ref<Control>> ControlsNamed(std::string_view name) {
  std::vector<Ref<Control>> named = AllOnCanvases<Control>();
  std::erase_if(named, [name](const Ref<Control>& control) { return control->node->name != name; });
  std::ranges::reverse(named);
  return named;
}

void ScrollIntoView(Node& node) {
  // Inner lists scroll first, so that each outer one measures the node where it has ended up. A
  // list whose content does not hold the node is passed over.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const Ref<ScrollList> list = above->Get<ScrollList>();
    if (list && node.IsWithin(list->Content())) list->ScrollIntoView(node);
  }
}

}  // namespace nine
