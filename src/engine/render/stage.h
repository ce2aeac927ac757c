// Everything in the run that draws: which of it is in view, and in what order it goes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace nine {

class Stage final : public System {
 public:
  void Add(Renderer& renderer) { renderers.emplace_back(&renderer); }
  void Add(Overlay& overlay) { overlays.emplace_back(&overlay); }

  void Draw(Painter& painter);

  // Whether an overlay's node is this one or above it, so that the overlay draws it rather than the world.
  bool IsOnOverlay(const Node& node) const;

  // Sends the visibility notices.
  void OnFrameEnd() override;

 private:
  bool IsInView(const Renderer& renderer, const Rect& view) const;
  void DrawWorld(Painter& painter);
  void DrawOverlays(Painter& painter);

  std::vector<Ref<Renderer>> renderers;  // In the order they were made.
  std::vector<Ref<Overlay>> overlays;
  std::vector<uint64_t> queue;  // Layer, order and index of what is in view, packed to sort.
};

}  // namespace nine
