/*
 * Turns the outline of a collider into two cached forms: pieces in the world, with their bounds,
 * and Box2D fixtures in the space of the body that carries them. Each cache remembers the
 * transform it was built for and is rebuilt when that no longer fits; Reshape forgets both
 * transforms. Shape, Bounds and Contains work the outline out afresh, so they don't depend on
 * either cache.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace nine {
namespace {

// Box2D aborts on anything thinner.
constexpr float kThinnestSolid = 0.02f;

// Allows a total drift of about 0.001, since a place found through an inverse picks up rounding as
// the body moves, and an exact test would rebuild fixtures for nothing.
bool Close(const Transform& a, const Transform& b) {
  return LengthSquared(a.x - b.x) + LengthSquared(a.y - b.y) + LengthSquared(a.origin - b.origin) < 1e-6f;
}

// Starts from the first piece, not an empty Rect, which would pull the origin into the result.
Rect BoundsOf(const std::vector<Convex>& pieces, Vec2 fallback) {
  Rect all = pieces.empty() ? Rect{fallback, fallback} : pieces.front().Bounds();
  for (const Convex& piece : pieces) all = all.Including(piece.Bounds().min).Including(piece.Bounds().max);
  return all;
}

bool IsThickEnough(std::span<const Vec2> outline) {
  float doubleArea = 0, longest = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 next = outline[(i + 1) % outline.size()];
    doubleArea += Cross(outline[i] - outline[0], next - outline[0]);
    longest = std::max(longest, Distance(outline[i], next));
  }
  // Compares the area with that of a strip as long as the longest side. A box of 1 by 0.01 has a
  // double area of 0.02, below the 0.04 needed, and is dropped; 1 by 0.03 gives 0.06 and stays.
  // Either winding will do.
  return std::abs(doubleArea) > 2 * kThinnestSolid * std::max(longest, kThinnestSolid);
}

// Hands `add` the Box2D shapes that make up a piece.
void ForEachSolid(const Convex& piece, const std::function<void(const b2Shape&)>& add) {
  const Vec2 a = piece.points[0], b = piece.points[1];
  if (piece.count > 2) {
    if (!IsThickEnough(piece.Points())) return;
    std::array<b2Vec2, Convex::kMostPoints> points;
    std::ranges::transform(piece.Points(), points.begin(), ToBox);
    b2PolygonShape polygon;
    polygon.Set(points.data(), piece.count);
    add(polygon);
  } else if (piece.radius >= kThinnestSolid) {
    for (const Vec2& centre : piece.Points()) {
      b2CircleShape circle;
      circle.m_p = ToBox(centre);
      circle.m_radius = piece.radius;
      add(circle);
    }
    const Vec2 side = Perpendicular(Normalized(b - a)) * piece.radius;
    // The circles round off the ends and this box fills the space between them. Having four
    // points, it takes the polygon branch, which drops it if the ends nearly meet; the circles
    // remain.
    if (piece.count == 2) ForEachSolid({{a - side, b - side, b + side, a + side}, 0}, add);
  } else if (piece.count == 2 && Distance(a, b) >= kThinnestSolid) {
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox(a), ToBox(b));
    add(edge);
  }
}

}  // namespace

void Collider::Describe(Fields& fields) {
  fields.Optional("trigger", trigger);
  fields.Optional("offset", offset);
  fields.Optional("friction", friction);
  fields.Optional("bounce", bounce);
}

void Collider::SetTrigger(bool value) {
  if (std::exchange(trigger, value) != value) Reshape();
}

// A body that is not running is passed over, and the search goes on towards the root.
Ref<Body> Collider::GetBody() const {
  for (const Node* above = node; above; above = above->Parent()) {
    const Ref<Body> found = above->Get<Body>();
    if (found && found->IsRunning()) return found;
  }
  return nullptr;
}

std::vector<Convex> Collider::Shape() const {
  std::vector<Convex> shape;
  OutlineAt(node->WorldTransform(), shape);
  return shape;
}

Rect Collider::Bounds() const { return BoundsOf(Shape(), node->Position()); }

bool Collider::Contains(Vec2 point) const {
  return std::ranges::any_of(Shape(), [&](const Convex& piece) { return piece.Overlaps({{point}, 0}); });
}

// Only marks the caches as stale. Old fixtures stay on their body until RefreshFixtures or
// DropFixtures removes them.
void Collider::Reshape() {
  piecesPlace.reset();
  fixturesPlace.reset();
}

void Collider::OnEnable() {
  Reshape();
  PerRun<Physics>().Add(*this);
}

void Collider::OnDisable() { PerRun<Physics>().Remove(*this); }

void Collider::OutlineAt(const Transform& nodePlace, std::vector<Convex>& into) const {
  // The cross product is the area that the node's axes span, so a scale of 0 on either axis yields
  // no pieces. Mirroring makes it negative, hence the abs.
  if (std::abs(Cross(nodePlace.x, nodePlace.y)) > 1e-10f) Outline(nodePlace * Transform::From(offset), into);
}

// True if the pieces were rebuilt. A reset `piecesPlace` equals no transform, so it forces a
// rebuild.
bool Collider::RefreshPieces() {
  if (piecesPlace == node->WorldTransform()) return false;
  piecesPlace = node->WorldTransform();
  pieces.clear();
  OutlineAt(*piecesPlace, pieces);
  bounds = BoundsOf(pieces, node->Position());
  return true;
}

// Fixtures cannot be changed, so they are made anew whenever the collider shifts within its body.
void Collider::RefreshFixtures(b2Body* home, const Transform& frame) {
  // Relative to the body, so moving together changes nothing: a node at x 12 on a body at 10 gives
  // 2, and still does at 17 and 15.
  const Transform place = frame.Inverse() * node->WorldTransform();
  if (home == fixturesHome && fixturesPlace && Close(*fixturesPlace, place)) return;

  DropFixtures();
  fixturesHome = home;
  fixturesPlace = place;
  // DropFixtures flags the body left behind, and this the one joined, so that both are weighed
  // again before their next step.
  if (body) body->reshaped = true;

  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // Gives Box2D a mass in proportion to area, which Body::Weigh then scales to the mass that was
  // set.
  definition.density = 1;
  definition.friction = friction;
  definition.restitution = bounce;
  std::vector<Convex> local;
  OutlineAt(place, local);
  for (const Convex& piece : local) {
    ForEachSolid(piece, [&](const b2Shape& shape) {
      // The shape lives only for this call, which is enough because CreateFixture keeps its own
      // copy.
      definition.shape = &shape;
      fixtures.push_back(home->CreateFixture(&definition));
    });
  }
}

void Collider::DropFixtures() {
  if (!fixturesHome) return;
  for (b2Fixture* fixture : fixtures) fixturesHome->DestroyFixture(fixture);
  if (auto* owner = reinterpret_cast<Body*>(fixturesHome->GetUserData().pointer)) owner->reshaped = true;
  fixtures.clear();
  fixturesHome = nullptr;
}

}  // namespace nine
