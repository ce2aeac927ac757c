/*
 * Maps between window pixels and canvas units, and draws a canvas's tree of nodes. Describe or
 * OnCreate enrols the canvas, Refresh places its boxes, and Draw walks the tree parent first,
 * handing tint and view down to the children.
 */
#include "engine/ui/canvas.h"

#include "engine/camera/view.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace nine {
namespace {

float PixelsPerUnit() {
  // The tighter side decides, so 1920 x 1080 units always fit. A window of 960 x 1080 gives
  // min(0.5, 1) = 0.5, and the canvas becomes 1920 x 2160.
  const Vec2 fit = WindowSize() / kCanvasSize;
  return std::min(fit.x, fit.y);
}

Transform CanvasView() { return Transform::From(WindowSize() / 2.f, 0, Vec2(1, -1) * PixelsPerUnit()); }

void DrawBranch(Painter& painter, Node& node, Color tint);

void DrawChildren(Painter& painter, const Node& node, Color tint) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    // A nested canvas is left out because it is drawn through its own Canvas::Draw.
    if (child.IsActive() && !child.Get<Canvas>()) DrawBranch(painter, child, tint);
  }
}

void DrawComponents(Painter& painter, const Node& node, const WidgetLook& look) {
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) renderer->Draw(painter);
    if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->Draw(painter, look);
  }
}

void DrawBranch(Painter& painter, Node& node, Color tint) {
  WidgetLook look{.tint = tint.WithAlpha(tint.a * node.Opacity())};
  if (look.tint.a <= 0) return;

  const Transform outerView = painter.View();
  const Ref<Box> box = node.Get<Box>();
  if (box) {
    for (Widget* widget : box->Widgets()) {
      if (widget->IsRunning()) widget->Restyle(look);
    }
    const Vec2 middle = node.ToWorld(box->Area().Centre());
    // The offset keeps the middle in place while the rest shrinks towards it: with a middle at 100
    // and a scale of 0.94, 6 + 0.94 * 100 is 100 again.
    painter.SetView(outerView * Transform::From(middle * (1 - look.scale), 0, Vec2(look.scale)));
  }

  DrawComponents(painter, node, look);
  const bool clips = box && box->Clips();
  if (clips) painter.PushClip(box->Area(), node.WorldTransform());
  // Applied after the node's own components are drawn, so only the children shift. Vector turns
  // the shift with the node without adding its position.
  painter.SetView(painter.View() * Transform::From(node.WorldTransform().Vector(look.childShift)));
  DrawChildren(painter, node, look.tint * look.childTint);
  if (clips) painter.PopClip();
  // Siblings are drawn with the same painter, so the view has to be put back.
  painter.SetView(outerView);
}

}  // namespace

Rect CanvasArea() { return Rect::Around({}, WindowSize() / PixelsPerUnit()); }
Vec2 WindowToCanvas(Vec2 pixel) { return CanvasView().Inverse().Point(pixel); }
Vec2 CanvasToWindow(Vec2 point) { return CanvasView().Point(point); }
Vec2 WorldToCanvas(Vec2 point) { return WindowToCanvas(WorldToWindow(point)); }
Vec2 CanvasToWorld(Vec2 point) { return WindowToWorld(CanvasToWindow(point)); }

void Canvas::Describe(Fields& fields) {
  fields.Optional("sortingOrder", sortingOrder);
  Enrol();
}

void Canvas::OnCreate() {
  // A box means that Describe has already enrolled it.
  if (box) return;
  Enrol();
  LayOut(*node);
}

void Canvas::Enrol() {
  box = &Box::Of(*node);
  box->isCanvas = true;
  PerRun<UiSystem>().Add(*this);
}

void Canvas::Refresh() {
  const bool reshaped = box->GetSize() != CanvasArea().Extent();
  Box::PlaceBranch(*node, {}, reshaped ? Box::Reach::Everything : Box::Reach::Shown);
}

void Canvas::Draw(Painter& painter) {
  painter.SetView(CanvasView());
  DrawBranch(painter, *node, {});
}

}  // namespace nine
