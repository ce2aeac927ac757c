// A taut rope from an anchor to a loose end, which wraps round obstacles as the end is moved and unwraps when
// it is moved back. It draws nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/rope/taut_line.h"
#include "engine/scene/component.h"

namespace nine {

// It follows its end while it is enabled, and holds its shape while it is not. An end that is moved into or
// through an obstacle is put back to where the rope could follow.
class WrappingRope final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Catches up with the end now, as it does late in every frame.
  void FollowEnd();
  // In the world, from the anchor to the end. Each two in a row are a straight piece.
  std::vector<Vec2> Points() const { return line ? line->Points() : std::vector<Vec2>(); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override { FollowEnd(); }

  Ref<Node> anchor;
  Ref<Node> end;
  std::string obstacleLayer = "Obstacle";  // The colliders on it are read once, when the rope is created.
  float thickness = 0.12f;
  float endRadius = 0.25f;

  std::optional<TautLine> line;
};

}  // namespace nine
