/*
 * Gives each kind of collider its Outline: convex pieces built from its own settings and carried
 * through `place`, which may lead into the world or into the space of a body. The setters end in
 * Reshape, without which the pieces and fixtures of the old settings would stay in use.
 */
#include "engine/physics/collider.h"

namespace nine {
namespace {

// A circle stays round under an uneven scale, and takes the larger one.
float LargerScale(const Transform& place) { return std::max(Length(place.x), Length(place.y)); }

// Accepts outlines of either winding, as long as no two corners turn opposite ways. Straight
// corners count for neither side, so fewer than three points, or points all on one line, set
// neither flag and are refused.
bool IsConvex(const std::vector<Vec2>& points) {
  bool turnsLeft = false, turnsRight = false;
  for (size_t i = 0, count = points.size(); i < count; ++i) {
    const Vec2 corner = points[(i + 1) % count];
    const float turn = Cross(corner - points[i], points[(i + 2) % count] - corner);
    turnsLeft |= turn > 0;
    turnsRight |= turn < 0;
  }
  return turnsLeft != turnsRight;
}

}  // namespace

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("radius", radius);
}

void CircleCollider::SetRadius(float value) {
  radius = value;
  Reshape();
}

void CircleCollider::Outline(const Transform& place, std::vector<Convex>& pieces) const {
  pieces.push_back({{place.origin}, radius * LargerScale(place)});
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("size", size);
}

void BoxCollider::SetExtent(Vec2 value) {
  size = value;
  Reshape();
}

void BoxCollider::Outline(const Transform& place, std::vector<Convex>& pieces) const {
  // Half of each side along the node's own axes, so rotation and uneven scale come along. A size
  // of 2 by 1, unturned at the origin, gives corners from (-1, -0.5) to (1, 0.5).
  const Vec2 centre = place.origin, x = place.x * size.x / 2.f, y = place.y * size.y / 2.f;
  pieces.push_back({{centre - x - y, centre + x - y, centre + x + y, centre - x + y}, 0});
}

void CapsuleCollider::Outline(const Transform& place, std::vector<Convex>& pieces) const {
  Vec2 along = place.x * Extent().x / 2.f, across = place.y * Extent().y / 2.f;
  // Compared after scaling, so a stretched node can change which way the capsule runs.
  if (LengthSquared(along) < LengthSquared(across)) std::swap(along, across);
  const float radius = Length(across);
  // The round ends lie within the box: 3 by 1 gives a radius of 0.5 and centres at -1 and 1, so
  // the tips reach 1.5. With equal sides the centres meet and a circle is left.
  const Vec2 reach = along - Normalized(along) * radius;
  pieces.push_back({{place.origin - reach, place.origin + reach}, radius});
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Required("points", points);
  if (points.size() > Convex::kMostPoints || !IsConvex(points)) {
    fields.Fail("points", "expected 3 to 8 points of a convex outline; for any other, use an EdgeCollider");
  }
}

void PolygonCollider::Outline(const Transform& place, std::vector<Convex>& pieces) const {
  // Has room for kMostPoints, so `points` must never hold more.
  std::array<Vec2, Convex::kMostPoints> placed;
  std::ranges::transform(points, placed.begin(), [&](Vec2 point) { return place.Point(point); });
  pieces.emplace_back(std::span(placed).first(points.size()), 0);
}

void EdgeCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("points", points);
  fields.Optional("radius", radius);
  fields.Optional("closed", closed);
}

void EdgeCollider::SetLine(std::vector<Vec2> newPoints, float newRadius, bool isClosed) {
  points = std::move(newPoints);
  radius = newRadius;
  closed = isClosed;
  Reshape();
}

void EdgeCollider::Outline(const Transform& place, std::vector<Convex>& pieces) const {
  // Each piece joins a point to the one before it. Three points give 0-1 and 1-2; a closed line
  // starts at 0, whose predecessor wraps round to the last, and so gains 2-0.
  for (size_t i = closed ? 0 : 1, count = points.size(); i < count; ++i) {
    const Vec2 from = points[(i + count - 1) % count];
    pieces.push_back({{place.Point(from), place.Point(points[i])}, radius * LargerScale(place)});
  }
}

}  // namespace nine
