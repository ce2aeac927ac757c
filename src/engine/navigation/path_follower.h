// Walks its Body towards a target, round obstacles and round other followers. The scene's NavArea steers it.
#pragma once

#include <vector>

#include "engine/physics/body.h"

namespace nine {

// While it is enabled it owns the body's velocity and takes up room in the crowd, also when it stands.
class PathFollower final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Those that are running, oldest first.
  static const std::vector<PathFollower*>& All();

  Ref<Node> target;
  bool canMove = false;
  float maxSpeed = 2;
  float radius = 0.5f;  // The room that it keeps from other followers.
  Ref<Body> body;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace nine
