// Makes its node seem far away, or very near, by carrying it along with the camera.
#pragma once

#include "engine/scene/component.h"

namespace nine {

// The node is where it was placed when the camera is at the origin.
class Parallax final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Vec2 follow{0.5f,
              0};  // The share of the camera's movement: 1 is the sky, 0 the field, below 0 the foreground.
  Vec2 drift;      // Units a second, for clouds on a repeating Backdrop.
  Vec2 home;
};

}  // namespace nine
