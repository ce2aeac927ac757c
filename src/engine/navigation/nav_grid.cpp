/*
 * Cuts an area into numbered squares, marks the blocked ones once, and finds ways over them.
 * FlowTo searches from the goal outwards, so one result serves walkers anywhere in the area.
 * Waypoint then follows that result from a walker's square, using IsClear to cut corners.
 */
#include "engine/navigation/nav_grid.h"

#include <limits>
#include <queue>

namespace nine {
namespace {

// Whole numbers in the ratio 1.4, close to the square root of 2 that a diagonal measures.
constexpr int kStraightStep = 5;
constexpr int kDiagonalStep = 7;
// Worth 1000 straight steps, so a way enters a blocked square only where the open detour costs
// more than that.
constexpr int kBlockedToll = 5000;
constexpr float kLooksPerSquare = 2;
constexpr int kLookAhead = 3;  // Squares. Heading for the very next one would zigzag.

}  // namespace

Squares::Squares(const Rect& area, float side)
    : corner(area.min),
      side(side),
      columns(std::max(int(std::ceil(area.Width() / side)), 1)),
      rows(std::max(int(std::ceil(area.Height() / side)), 1)) {}

int Squares::At(Vec2 point) const {
  const Vec2 place = (point - corner) / side;
  return std::clamp(int(place.y), 0, rows - 1) * columns + std::clamp(int(place.x), 0, columns - 1);
}

Vec2 Squares::Centre(int square) const {
  return corner + (Vec2(square % columns, square / columns) + 0.5f) * side;
}

NavGrid::NavGrid(const Squares& squares, const std::function<bool(Vec2)>& isBlocked) : squares(squares) {
  for (int square = 0; square < squares.Count(); ++square)
    blocked.push_back(isBlocked(squares.Centre(square)));
}

// Looks at points between the ends, not at the ends themselves. Over a distance of 2 with squares
// of 0.5 there are 9 steps, so 8 looks about 0.22 apart.
bool NavGrid::IsClear(Vec2 from, Vec2 to) const {
  const int steps = int(kLooksPerSquare * Distance(from, to) / squares.Side()) + 1;
  for (int step = 1; step < steps; ++step) {
    if (blocked[squares.At(Lerp(from, to, float(step) / float(steps)))]) return false;
  }
  return true;
}

// Dijkstra's search, outwards from the goal.
FlowField NavGrid::FlowTo(Vec2 goal) const {
  using Reached = std::pair<int, int>;  // Cost and square.
  std::priority_queue<Reached, std::vector<Reached>, std::greater<>> frontier;
  std::vector<int> costs(blocked.size(), std::numeric_limits<int>::max());
  const int end = squares.At(goal);
  FlowField flow(blocked.size(), end);
  costs[end] = 0;
  frontier.emplace(0, end);

  while (!frontier.empty()) {
    const auto [cost, square] = frontier.top();
    frontier.pop();
    // A square is queued again whenever a cheaper way to it turns up; this skips the outdated
    // entries.
    if (cost > costs[square]) continue;
    squares.ForEachAround(square, [&](int other, bool isDiagonal) {
      const int total = cost + (isDiagonal ? kDiagonalStep : kStraightStep) + blocked[other] * kBlockedToll;
      if (total >= costs[other]) return;
      costs[other] = total;
      // The search runs away from the goal, so the square it came from is the next one towards it.
      flow[other] = square;
      frontier.emplace(total, other);
    });
  }
  return flow;
}

Vec2 NavGrid::Waypoint(const FlowField& flow, Vec2 from, Vec2 goal) const {
  // The first step is taken without a look, so even a walker with no clear view gets somewhere to
  // go. Up to three more follow while they can be seen.
  int square = flow[squares.At(from)];
  for (int step = 0; step < kLookAhead && IsClear(from, squares.Centre(flow[square])); ++step)
    square = flow[square];
  return flow[square] == square ? goal : squares.Centre(square);
}

}  // namespace nine
