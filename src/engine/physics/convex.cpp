#include "engine/physics/convex.h"

#include <box2d/b2_distance.h>

namespace nine {
namespace {

// The shape as Box2D's distance test wants it. Unlike a b2Shape, this may have any size, also none.
struct Proxy {
  explicit Proxy(const Convex& shape) {
    for (int i = 0; i < shape.count; ++i) points[i] = {shape.points[i].x, shape.points[i].y};
    proxy.Set(points.data(), shape.count, 0);
  }

  std::array<b2Vec2, Convex::kMostPoints> points;
  b2DistanceProxy proxy;
};

std::optional<Convex::Hit> CastAtCircle(Vec2 from, Vec2 direction, Vec2 centre, float radius) {
  const float along = Dot(centre - from, direction);
  const float halfChordSquared = radius * radius - (LengthSquared(centre - from) - along * along);
  if (radius <= 0 || halfChordSquared < 0) return std::nullopt;
  const float distance = along - std::sqrt(halfChordSquared);
  return Convex::Hit{distance, Normalized(from + direction * distance - centre)};
}

// At the side from `a` to `b`, moved by `radius` towards the ray.
std::optional<Convex::Hit> CastAtSide(Vec2 from, Vec2 direction, Vec2 a, Vec2 b, float radius) {
  const float slant = Cross(direction, b - a);
  if (std::abs(slant) < 1e-9f) return std::nullopt;
  const Vec2 normal = Normalized(Perpendicular(b - a)) * (slant > 0 ? 1.f : -1.f);
  const Vec2 toSide = a + normal * radius - from;
  const float across = Cross(toSide, direction) / slant;
  if (across < 0 || across > 1) return std::nullopt;
  return Convex::Hit{Cross(toSide, b - a) / slant, normal};
}

}  // namespace

Convex::Convex(std::span<const Vec2> outline, float radius) : count(int(outline.size())), radius(radius) {
  std::ranges::copy(outline, points.begin());
  Rect around{points[0], points[0]};
  for (const Vec2& point : Points()) around = around.Including(point);
  bounds = {around.min - radius, around.max + radius};
}

// A circle that clearly holds a corner of the other needs no distance test, which could only find them nearer
// still. Most of what a wide look around meets is settled so.
bool Convex::Overlaps(const Convex& other) const {
  constexpr float kClearly = 0.999f;  // Of the reach squared; closer calls go to the full test.
  if (count == 1 || other.count == 1) {
    const Vec2 centre = count == 1 ? points[0] : other.points[0];
    const float reach = radius + other.radius;
    for (const Vec2& corner : (count == 1 ? other : *this).Points()) {
      if (LengthSquared(corner - centre) < kClearly * reach * reach) return true;
    }
  }
  const Proxy a(*this), b(other);
  b2DistanceInput input{.proxyA = a.proxy, .proxyB = b.proxy, .useRadii = false};
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance <= radius + other.radius + 1e-5f;
}

std::optional<Convex::Hit> Convex::Cast(Vec2 from, Vec2 direction, float reach) const {
  if (Overlaps({{from}, 0})) return Hit{0, -direction};

  std::optional<Hit> nearest;
  for (int i = 0; i < count; ++i) {
    for (const auto& hit : {CastAtCircle(from, direction, points[i], radius),
                            CastAtSide(from, direction, points[i], points[(i + 1) % count], radius)}) {
      if (!hit || hit->distance < 0 || hit->distance > reach) continue;
      nearest = hit;
      reach = hit->distance;
    }
  }
  return nearest;
}

}  // namespace nine
