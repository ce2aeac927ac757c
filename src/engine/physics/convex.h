// The one shape that every collider is made of: a convex outline, swollen by a radius. One point is a circle,
// two are a capsule or an edge.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "engine/base/maths.h"

namespace nine {

struct Convex {
  static constexpr int kMostPoints = 8;

  struct Hit {
    float distance;
    Vec2 normal;
  };

  Convex(std::span<const Vec2> outline, float radius);
  Convex(std::initializer_list<Vec2> outline, float radius) : Convex(std::span(outline), radius) {}

  std::span<const Vec2> Points() const { return {points.data(), size_t(count)}; }
  // Worked out once, when it is made: every query tests it against each piece that it comes near.
  const Rect& Bounds() const { return bounds; }
  bool Overlaps(const Convex& other) const;

  // Where a ray first meets it. `direction` has length 1. A ray that starts inside hits at once.
  std::optional<Hit> Cast(Vec2 from, Vec2 direction, float reach) const;

  // Not to be changed once it is made, or its bounds would be wrong.
  std::array<Vec2, kMostPoints> points;
  int count;
  float radius;

 private:
  Rect bounds;
};

}  // namespace nine
