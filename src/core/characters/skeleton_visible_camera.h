// Says whether the figure on its node is in the camera's view.
#pragma once

#include "engine/render/renderer.h"

namespace nine {

class SkeletonVisibleCamera final : public Component {
 public:
  bool onCamVisible = false;

 private:
  void OnCreate() override {
    const Ref<Renderer> renderer = node->Get<Renderer>();
    if (renderer) renderer->visibilityChanged.Connect(this, [this](bool visible) { onCamVisible = visible; });
  }
};

}  // namespace nine
