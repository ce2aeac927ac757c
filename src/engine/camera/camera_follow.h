// Moves the Camera on its node after a target, while it is enabled.
#pragma once

#include <optional>

#include "engine/camera/camera.h"

namespace nine {

class CameraFollow final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Node> target;
  Vec2 offset;
  Vec2 influence{1, 1};        // An axis at 0 is left alone.
  float smoothing = 0.15f;     // Seconds to close about two thirds of the gap; 0 is rigid.
  std::optional<Rect> bounds;  // The view stays inside, or is centred on it where it is too small.

 private:
  // After the target's own moves and before late updates, which may then rely on the view.
  void OnAnimate() override;
  void Approach(float share);
};

}  // namespace nine
