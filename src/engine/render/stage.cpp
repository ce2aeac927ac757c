#include "engine/render/stage.h"

#include <algorithm>
#include <bit>

#include "engine/base/guard.h"
#include "engine/camera/camera.h"
#include "engine/render/painter.h"

namespace nine {
namespace {

// Layer, then order, then index in one number, which sorts several times quicker than the three apart.
constexpr int kIndexWidth = 28;
constexpr int kOrderWidth = 32;
constexpr uint64_t kIndexBits = (uint64_t(1) << kIndexWidth) - 1;
static_assert(int(SortingLayer::Labels) < 1 << (64 - kOrderWidth - kIndexWidth));

uint64_t DrawingKey(const Renderer& renderer, size_t index) {
  const uint32_t order = std::bit_cast<uint32_t>(renderer.sortingOrder) ^ 0x8000'0000u;  // Negatives first.
  return uint64_t(renderer.sortingLayer) << (kOrderWidth + kIndexWidth) | uint64_t(order) << kIndexWidth |
         index;
}

}  // namespace

void Stage::Draw(Painter& painter) {
  DrawOverlays(painter);
  painter.DrawBeneath([&] {
    DrawWorld(painter);
    painter.SetView({});
    if (const Ref<Camera> camera = MainCamera()) camera->DrawTransition(painter);
  });
}

void Stage::OnFrameEnd() {
  std::erase(renderers, nullptr);
  std::erase(overlays, nullptr);
  const Rect view = VisibleWorld();
  for (size_t i = 0; i < renderers.size(); ++i) {  // A listener may add more.
    Renderer& renderer = *renderers[i];
    Guarded(&renderer, [&] {
      const bool visible = IsInView(renderer, view);
      if (std::exchange(renderer.visible, visible) != visible) renderer.visibilityChanged.Emit(visible);
    });
  }
}

// There are few overlays, so looking for each one's node above this one is cheaper than looking through the
// components of every node above. Each overlay is looked up once, and the walk up compares bare nodes.
bool Stage::IsOnOverlay(const Node& node) const {
  for (const Ref<Overlay>& overlay : overlays) {
    const Overlay* present = overlay.Get();
    if (!present) continue;
    for (const Node* above = &node; above; above = above->Parent()) {
      if (present->node == above) return true;
    }
  }
  return false;
}

bool Stage::IsInView(const Renderer& renderer, const Rect& view) const {
  return renderer.IsRunning() && !IsOnOverlay(*renderer.node) && renderer.Bounds().Overlaps(view);
}

void Stage::DrawWorld(Painter& painter) {
  painter.SetView(ShakenView());
  const Rect view = painter.Shown();
  queue.clear();
  for (size_t i = 0; i < renderers.size(); ++i) {
    const Renderer* renderer = renderers[i].Get();
    Guarded(renderer, [&] {
      if (renderer && IsInView(*renderer, view)) queue.push_back(DrawingKey(*renderer, i));
    });
  }
  std::ranges::sort(queue);
  for (const uint64_t key : queue) {
    const size_t i = key & kIndexBits;
    Guarded(renderers[i].Get(), [&] { renderers[i]->Draw(painter); });
  }
}

void Stage::DrawOverlays(Painter& painter) {
  std::vector<std::pair<int, size_t>> running;
  for (size_t i = 0; i < overlays.size(); ++i) {
    if (overlays[i] && overlays[i]->IsRunning()) running.emplace_back(overlays[i]->sortingOrder, i);
  }
  std::ranges::sort(running);
  for (const auto& [order, i] : running) {
    painter.SetView({});
    Guarded(overlays[i].Get(), [&] { overlays[i]->Draw(painter); });
  }
}

}  // namespace nine
