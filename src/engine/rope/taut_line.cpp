#include "engine/rope/taut_line.h"

#include <utility>

namespace nine {
namespace {

// Every point lies on this grid, which makes Turn exact within 500 units of the origin. Obstacles are often
// placed in a row, and a rounding error there would let the line slip over a corner.
constexpr float kGrid = 16384;
constexpr int kCornersPerObstacle = 24;
constexpr float kLeastHeadway = 0.002f;  // Of a stride. With less, the tip is stuck.

Vec2 Snapped(Vec2 point) { return Vec2(std::round(point.x * kGrid), std::round(point.y * kGrid)) / kGrid; }

// 1 if `c` is left of the way from `a` to `b`, -1 if right, 0 if in line.
int Turn(Vec2 a, Vec2 b, Vec2 c) {
  const double cross = double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x);
  return (cross > 0) - (cross < 0);
}

Vec2 NearestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
  return Lerp(a, b, Clamp01(Dot(point - a, b - a) / LengthSquared(b - a)));
}

}  // namespace

TautLine::TautLine(Vec2 anchor, float clearance) : clearance(clearance), bends(2, {Snapped(anchor)}) {}

void TautLine::AddObstacle(const Convex& shape, float margin) {
  Obstacle& obstacle = obstacles.emplace_back();
  for (int i = 0; i < kCornersPerObstacle; ++i) {
    const Vec2 outward = Direction(360.f * (float(i) + 0.5f) / kCornersPerObstacle);
    const Vec2 farthest =
        std::ranges::max(shape.Points(), {}, [&](Vec2 point) { return Dot(point, outward); });
    obstacle.corners.push_back(Snapped(farthest + outward * (shape.radius + margin)));
    obstacle.centre += obstacle.corners.back() / float(kCornersPerObstacle);
  }
  const Rect bounds = shape.Bounds();
  obstacle.surroundings = Rect::Around(bounds.Centre(), bounds.Extent() + 2 * (margin + clearance));
}

bool TautLine::DragTo(Vec2 target) {
  target = Snapped(target);
  // Both ends of a stride stand clear and it is shorter than the clearance, so it cannot cross anything.
  const float stride = clearance / 2;
  while (Tip() != target) {
    const std::optional<Vec2> next = StandClear(MoveTowards(Tip(), target, stride));
    if (!next || Distance(*next, Tip()) > clearance) return false;
    const float headway = Distance(Tip(), target) - Distance(*next, target);
    if (*next != target && headway < kLeastHeadway * stride) return false;

    bends.push_back({*next});
    Tighten();
  }
  return true;
}

std::vector<Vec2> TautLine::Points() const {
  std::vector<Vec2> points;
  for (const Bend& bend : bends) points.push_back(bend.point);
  return points;
}

Vec2 TautLine::Obstacle::NearestTo(Vec2 point) const {
  Vec2 nearest = corners.back();
  Vec2 previous = corners.back();
  for (const Vec2& corner : corners) {
    const Vec2 candidate = NearestOnSegment(point, std::exchange(previous, corner), corner);
    if (LengthSquared(candidate - point) < LengthSquared(nearest - point)) nearest = candidate;
  }
  return nearest;
}

// Pushes a point that is too near an obstacle away from it. Gives nothing if it is wedged between two.
std::optional<Vec2> TautLine::StandClear(Vec2 point) const {
  for (const Obstacle& obstacle : obstacles) {
    if (!obstacle.surroundings.Contains(point)) continue;
    const Vec2 nearest = obstacle.NearestTo(point);
    if (Distance(nearest, point) < clearance) point = nearest + Normalized(point - nearest) * clearance;
  }
  const bool isWedged = std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
    return obstacle.surroundings.Contains(point) &&
           Distance(obstacle.NearestTo(point), point) < 0.8f * clearance;
  });
  if (isWedged) return std::nullopt;
  return Snapped(point);
}

// Takes out every bend that no corner holds. That is both wrapping, where the old tip gives way to the
// corners that the line has swept into, and unwrapping.
void TautLine::Tighten() {
  for (size_t i = bends.size() - 2; i > 0;) {
    const Vec2 a = bends[i - 1].point, b = bends[i].point, c = bends[i + 1].point;
    if (Turn(a, b, c) * bends[i].side > 0) {
      --i;
      continue;
    }
    const std::vector<Bend> shortcut = Shortcut(a, b, c);
    bends.insert(bends.erase(bends.begin() + long(i)), shortcut.begin(), shortcut.end());
    i = bends.size() - 2;
  }
}

// The corners that the line would meet on its way from a-b-c to a-c.
std::vector<Vec2> TautLine::CornersWithin(Vec2 a, Vec2 b, Vec2 c) const {
  const int side = Turn(a, b, c);
  std::vector<Vec2> within;
  for (const Obstacle& obstacle : obstacles) {
    for (const Vec2& corner : obstacle.corners) {
      // A corner that just touches the line is on the side where the rest of its obstacle is.
      const auto isInside = [&](Vec2 from, Vec2 to) {
        const int turn = Turn(from, to, corner);
        return (turn != 0 ? turn : Turn(from, to, obstacle.centre)) == side;
      };
      if (Turn(c, a, corner) == side && corner != b && isInside(a, b) && isInside(b, c))
        within.push_back(corner);
    }
  }
  return within;
}

// The bends between `a` and `c` once `b` lets go: the convex hull of the corners in the way.
std::vector<TautLine::Bend> TautLine::Shortcut(Vec2 a, Vec2 b, Vec2 c) const {
  const int side = Turn(a, b, c);
  if (side == 0) return {};

  const std::vector<Vec2> corners = CornersWithin(a, b, c);
  std::vector<Bend> hull;
  for (Vec2 from = a;; from = hull.back().point) {
    Vec2 next = c;
    for (const Vec2& corner : corners) {
      const int turn = Turn(from, next, corner);
      if (turn == -side || (turn == 0 && Dot(corner - next, next - from) > 0)) next = corner;
    }
    if (next == c) return hull;
    hull.push_back({next, side});
  }
}

}  // namespace nine
