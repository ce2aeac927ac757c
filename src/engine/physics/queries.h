// Asking what is where. Queries see running colliders, solid or not, in the order they were switched on.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace nine {

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
  float distance;
};

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers = {});
std::vector<Ref<Collider>> OverlapBox(const Rect& area, LayerMask layers = {});
std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers = {});

// The nearest hit within `reach`. A ray that starts inside a collider hits it at once.
std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float reach, LayerMask layers = {});

}  // namespace nine
