/*
 * Builds a Convex for each kind of question and hands it to Physics::Overlapping, which filters by
 * layer and sorts by serial; Raycast then casts at the pieces of what it finds.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics.h"

namespace nine {

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  return PerRun<Physics>().Overlapping({{centre}, radius}, layers);
}

std::vector<Ref<Collider>> OverlapBox(const Rect& area, LayerMask layers) {
  const Convex box({area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, 0);
  return PerRun<Physics>().Overlapping(box, layers);
}

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers) {
  return OverlapCircle(point, 0, layers);
}

std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float reach, LayerMask layers) {
  constexpr float kFarthest = 1000;
  direction = Normalized(direction);
  // Keeps the end point below finite even for an infinite reach.
  reach = std::min(reach, kFarthest);

  std::optional<RayHit> nearest;
  for (const auto& collider : PerRun<Physics>().Overlapping({{from, from + direction * reach}, 0}, layers)) {
    for (const Convex& piece : collider->Shape()) {
      const auto hit = piece.Cast(from, direction, reach);
      // A tie keeps the earlier hit, so of two colliders at equal distance the one switched on
      // first wins.
      if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
      nearest = {collider, from + direction * hit->distance, hit->normal, hit->distance};
    }
  }
  return nearest;
}

}  // namespace nine
