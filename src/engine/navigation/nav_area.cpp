#include "engine/navigation/nav_area.h"

#include "engine/physics/queries.h"

namespace nine {
namespace {

constexpr float kRouteSeconds = 0.5f;  // A route may lag its target: the last stretch is walked by sight.
constexpr float kShove = 6;            // Units a second for each unit of overlap.
constexpr float kHardestShove = 3;     // Units a second.
constexpr float kAgility = 0.25f;      // The share of a change of velocity that is made in one step.
constexpr float kGoldenAngle = 137.5f;

}  // namespace

void NavArea::Describe(Fields& fields) {
  fields.Required("area", area);
  fields.Required("obstacles", obstacles);
  fields.Optional("cellSize", cellSize);
  fields.Optional("clearance", clearance);
  if (cellSize <= 0) fields.Fail("cellSize", "must be more than 0");
}

void NavArea::OnStart() {
  grid = NavGrid(Squares(area, cellSize),
                 [this](Vec2 point) { return !OverlapCircle(point, clearance, obstacles).empty(); });
}

void NavArea::OnFixedStep() {
  std::erase_if(routes, [](const Route& route) { return Time().Reached(route.expires); });
  SortCrowd();
  int index = 0;
  for (const PathFollower* follower : PathFollower::All()) {
    Vec2& velocity = follower->body->velocity;
    velocity = Lerp(velocity, GiveWay(index++, WishOf(*follower)), kAgility);
  }
}

// The velocity that it would have with nobody else about.
Vec2 NavArea::WishOf(const PathFollower& follower) {
  if (!follower.canMove || !follower.target) return {};
  const Vec2 from = follower.node->Position();
  const Vec2 goal = follower.target->Position();
  const Vec2 next = grid.IsClear(from, goal) ? goal : grid.Waypoint(FlowTo(follower.target), from, goal);
  return Normalized(next - from) * follower.maxSpeed;
}

const FlowField& NavArea::FlowTo(Ref<Node> target) {
  const auto known = std::ranges::find(routes, target, &Route::target);
  if (known != routes.end()) return known->flow;
  routes.push_back({target, grid.FlowTo(target->Position()), Time().Now() + kRouteSeconds});
  return routes.back().flow;
}

// The squares are as wide as the widest follower, so any two that touch stand in neighbouring ones.
void NavArea::SortCrowd() {
  float widest = cellSize;
  for (const PathFollower* follower : PathFollower::All()) widest = std::max(widest, 2 * follower->radius);
  crowdSquares = Squares(area, widest);
  firstInSquare.assign(size_t(crowdSquares.Count()), kNobody);
  crowd.clear();
  for (const PathFollower* follower : PathFollower::All()) {
    const Vec2 position = follower->node->Position();
    int& first = firstInSquare[crowdSquares.At(position)];
    crowd.push_back({position, follower->radius, std::exchange(first, int(crowd.size()))});
  }
}

// A follower slides along whoever is in its way and never leans on them, so no pressure builds up in a crowd.
Vec2 NavArea::GiveWay(int index, Vec2 wish) const {
  const Walker& walker = crowd[index];
  Vec2 shove{};
  crowdSquares.ForEachAround(crowdSquares.At(walker.position), [&](int square, bool) {
    for (int other = firstInSquare[square]; other != kNobody; other = crowd[other].nextInSquare) {
      const Vec2 apart = walker.position - crowd[other].position;
      const float overlap = walker.radius + crowd[other].radius - Length(apart);
      if (other == index || overlap <= 0) continue;
      // Those on the very same spot each leave it by a way of their own.
      const Vec2 away = apart == Vec2() ? Direction(float(index) * kGoldenAngle) : Normalized(apart);
      wish -= away * std::min(Dot(wish, away), 0.f);
      shove += away * overlap * kShove;
    }
  });
  return wish + MoveTowards(Vec2(), shove, kHardestShove);
}

}  // namespace nine
