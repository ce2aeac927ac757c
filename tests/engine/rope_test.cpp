/*
 * Checks a taut line that bends round convex obstacles as its tip is dragged, then the rope and
 * laser components in a stepped world. The line tests drag the tip about and examine the resulting
 * points in two ways: no piece may pass through an obstacle, and the angle swept round an obstacle
 * must match the way the tip went. The second check catches what the first can't. The random drags
 * come from fixed seeds, so a failure can be repeated.
 */
#include "engine/physics/collider.h"
#include "engine/rope/sprite_laser.h"
#include "engine/rope/wrapping_rope.h"
#include "support/world_test.h"

namespace nine {
namespace {

constexpr float kMargin = 0.06f;
const Vec2 kAnchor{-6, 0};

Convex Peg(Vec2 centre, float radius = 0.4f) { return {{centre}, radius}; }
Convex Block(Vec2 low, Vec2 high) { return {{low, {high.x, low.y}, high, {low.x, high.y}}, 0}; }

// The obstacles go in before any drag, with the same margin that the test of the bends relies on.
TautLine LineAmong(const std::vector<Convex>& obstacles) {
  TautLine line(kAnchor, 0.25f);
  for (const Convex& obstacle : obstacles) line.AddObstacle(obstacle, kMargin);
  return line;
}

// Degrees that a line goes round a point.
float Winding(const std::vector<Vec2>& points, Vec2 centre) {
  // Adds up the signed turns from point to point as seen from the centre, clockwise being
  // negative. Full turns are kept, so twice round gives about -720 and not 0.
  float degrees = 0;
  for (size_t i = 1; i < points.size(); ++i)
    degrees += AngleBetween(AngleOf(points[i - 1] - centre), AngleOf(points[i] - centre));
  return degrees;
}

bool Crosses(const std::vector<Vec2>& points, const Convex& obstacle) {
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 piece = points[i] - points[i - 1];
    // Pieces of almost no length are skipped, as they have no dependable direction to normalise.
    if (Length(piece) > 1e-3f && obstacle.Cast(points[i - 1], Normalized(piece), Length(piece))) return true;
  }
  return false;
}

// Rows that line up exactly, a thin wall, two blocks that overlap and a gap too narrow for the tip.
const std::vector<Convex> kThicket{Peg({-3, 0}),
                                   Peg({0, 0}),
                                   Peg({3, 0}),
                                   Peg({0, 3}),
                                   Peg({1, 3}),
                                   Peg({-3, -3}, 1),
                                   Peg({5, 3}, 0.05f),
                                   Block({-4, 2}, {-2, 3}),
                                   Block({2, -4}, {5, -3}),
                                   Block({4, -4}, {5, -1}),
                                   Block({-0.02f, -4}, {0.02f, -2})};

TEST(TautLine, WrapsRoundAndCorneredObstaclesAndUnwrapsOnTheWayBack) {
  const std::vector<Vec2> twiceRound{{-2, 2}, {2, 2}, {2, -2}, {-2, -2}, {-2, 2}, {2, 2}, {2, -2}, {-2, -2}};
  for (const Convex& obstacle : {Peg({0, 0}, 1), Block({-1, -1}, {1, 1})}) {
    TautLine line = LineAmong({obstacle});
    for (const Vec2& point : twiceRound) ASSERT_TRUE(line.DragTo(point));
    // From the centre the anchor lies at 180 degrees and the first corner at 135, a turn of -45.
    // Seven more corners at -90 each make -675.
    EXPECT_NEAR(Winding(line.Points(), {0, 0}), -675, 1);
    const std::vector<Vec2> points = line.Points();
    // Leaves out the anchor and the tip, which may hang free. A bend has to lie within the margin
    // of the obstacle, give or take 0.01.
    for (size_t i = 1; i + 1 < points.size(); ++i)
      EXPECT_TRUE(Peg(points[i], kMargin + 0.01f).Overlaps(obstacle)) << "a bend in mid air";

    // Retraces the corners from last to first. Back at the first one the way to the anchor is
    // clear, so no bend may remain.
    for (size_t i = twiceRound.size(); i-- > 0;) line.DragTo(twiceRound[i]);
    EXPECT_THAT(line.Points(), testing::ElementsAre(kAnchor, twiceRound.front()));
  }
}

TEST(TautLine, ViolentDragsNeverTakeItThroughAnything) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Generator dice(seed);
    TautLine line = LineAmong(kThicket);
    for (int drag = 0; drag < 60; ++drag) {
      const Vec2 target = dice.InRect({{-9, -6}, {9, 6}});
      // Even drags are rounded to whole numbers, which puts many targets exactly in line with the
      // pegs or right on their centres. The result of DragTo is not asserted, since such a target
      // can't be reached.
      line.DragTo(drag % 2 ? target : Vec2(std::round(target.x), std::round(target.y)));
      for (const Convex& obstacle : kThicket)
        ASSERT_FALSE(Crosses(line.Points(), obstacle)) << "seed " << seed << ", drag " << drag;
    }
  }
}

// A line that had hopped clean over a peg would cross nothing, but would be a whole turn out.
TEST(TautLine, GoesRoundEachObstacleAsOftenAsItsTipHas) {
  Generator dice(7);
  TautLine line = LineAmong(kThicket);
  std::vector<Vec2> trail{kAnchor};
  for (int drag = 0; drag < 150; ++drag) {
    const Vec2 target = dice.InRect({{-7, -5}, {7, 5}});
    for (int step = 0; step < 100; ++step) {
      line.DragTo(MoveTowards(line.Tip(), target, 0.12f));
      // Records where the tip really got to, not where it was sent, because an obstacle may have
      // held it back.
      trail.push_back(line.Tip());
    }
  }
  for (const Convex& obstacle : kThicket) {
    const Vec2 centre = obstacle.Bounds().Centre();
    // Line and trail share both ends, so their windings can differ just by whole turns of 360
    // degrees. A tolerance of 5 therefore forgives rounding but not a missed or extra turn.
    EXPECT_NEAR(Winding(line.Points(), centre), Winding(trail, centre), 5);
  }
}

using RopeTest = WorldTest;

TEST_F(RopeTest, KeepsItsEndOnTheNearSideOfAWallAndHoldsItsShapeWhileDisabled) {
  Node& top = Make(R"({ "components": { "WrappingRope": {} }, "children": [
    { "name": "anchor" }, { "name": "end", "position": [1, 0] },
    { "layer": "Obstacle", "position": [3, 0], "components": { "BoxCollider": { "size": [0.1, 8] } } } ] })");
  const Ref<WrappingRope> rope = top.Get<WrappingRope>();
  const Ref<Node> end = top.Find("end");

  end->SetPosition({50, 0});
  Step();
  // The wall's near face is at 3 - 0.05 = 2.95, and the end stops about 0.3 short of it. The rope
  // writes that place back to the node, which had been put at 50.
  EXPECT_NEAR(end->Position().x, 2.65f, 0.05f);
  EXPECT_EQ(rope->Points().back(), end->Position());

  const std::vector<Vec2> held = rope->Points();
  rope->SetEnabled(false);
  end->SetPosition({1, 1});
  Step();
  EXPECT_EQ(rope->Points(), held);
}

TEST_F(RopeTest, ALaserReportsOnlyTheNearestColliderAndOnlyWhileItIsOn) {
  Node& top = Make(R"({ "rotation": 90, "components": { "SpriteLaser": {} }, "children": [
    { "name": "beam", "components": { "LineRenderer": {} } },
    { "name": "Far", "position": [5, 0], "components": { "CircleCollider": {} } },
    { "name": "Near", "position": [3, 0], "components": { "CircleCollider": {} } } ] })");
  // The parent's rotation of 90 degrees carries Near to (0, 3) and Far to (0, 5), straight up
  // along the beam.
  const Ref<SpriteLaser> laser = top.Get<SpriteLaser>();
  std::vector<std::string> struck;
  laser->hit.Connect(laser, [&](Collider& collider) { struck.push_back(collider.node->name); });

  Step(0.1f);
  EXPECT_THAT(struck, testing::IsEmpty());
  laser->SetOn(true);
  Step(0.1f);
  // Each also matches an empty list, so the list must be shown to hold something as well.
  EXPECT_THAT(struck, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("Near")));
  // Near has a radius of 0.5, so the beam is cut off at 3 - 0.5 = 2.5.
  EXPECT_NEAR(top.GetBelow<LineRenderer>()->points.back().y, 2.5f, 0.01f);
}

}  // namespace
}  // namespace nine
