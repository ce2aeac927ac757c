/*
 * Runs walkers through a physics world with a cup-shaped wall and measures how near they end up to
 * their target and to one another. The fixture builds the yard first, and Release then drops
 * walkers that head for the shared target as the world is stepped. Distances are taken between
 * centres.
 */
#include <fmt/format.h>

#include "engine/navigation/path_follower.h"
#include "support/world_test.h"

namespace nine {
namespace {

class NavigationTest : public WorldTest {
 protected:
  // A cup that opens to the left, with the target just behind its bottom.
  Node& yard = Make(R"({
    "components": { "PhysicsRules": { "gravity": [0, 0], "ignore": [["Feet", "Feet"]] },
                    "NavArea": { "area": [-12, -12, 12, 12], "obstacles": "Obstacle" } },
    "children": [
      { "name": "Target", "position": [2, 0] },
      { "layer": "Obstacle", "components": {
        "EdgeCollider": { "points": [[-4, 3], [0, 3], [0, -3], [-4, -3]], "radius": 0.2, "friction": 0 } } }
    ] })");
  // Must stay declared after yard, since members are initialised in that order and this one
  // searches yard.
  Ref<Node> target = yard.Find("Target");

  PathFollower& Release(Vec2 position) {
    // Doubled braces come out of fmt::format as single JSON braces, and the two single pairs take
    // the position.
    Node& walker = Make(fmt::format(R"({{ "layer": "Feet", "position": [{}, {}], "components": {{
      "Body": {{ "fixedRotation": true }}, "CircleCollider": {{ "radius": 0.3, "friction": 0 }},
      "PathFollower": {{ "canMove": true, "maxSpeed": 3 }} }} }})",
                                    position.x, position.y));
    PathFollower& follower = *walker.Get<PathFollower>();
    follower.target = target;
    return follower;
  }

  float GapOf(const PathFollower& follower) const {
    return Distance(follower.node->Position(), target->Position());
  }
};

TEST_F(NavigationTest, LeavesADeadEndAndFollowsATargetThatMoves) {
  PathFollower& follower = Release({-1, 0});
  // The straight way is 3 units but blocked. Out past (-4, 3), along the top and down to (2, 0) is
  // about 4.2 + 4 + 3.6 = 11.8 units, or some 4 seconds at speed 3, so 6 leave room for the turns.
  Step(6);
  EXPECT_LT(GapOf(follower), 0.3f);

  target->SetPosition({-0.55f, 0});  // Nearer to the wall than the ways keep.
  Step(6);
  EXPECT_LT(GapOf(follower), 0.3f);

  follower.canMove = false;
  target->SetPosition({-9, 0});
  Step(2);
  // The target is now 8.45 from its last place and the walker was within 0.3 of that, so a gap
  // above 8 means it stood still.
  EXPECT_GT(GapOf(follower), 8);
}

TEST_F(NavigationTest, ACrowdFromOneSpotSurroundsItsTargetWithoutPilingUp) {
  target->SetPosition({6, 0});
  for (int walker = 0; walker < 40; ++walker) Release({-6, 0});
  Step(15);
  for (const PathFollower* one : PathFollower::All()) {
    EXPECT_LT(GapOf(*one), 6);
    for (const PathFollower* other : PathFollower::All()) {
      // The yard's rules let Feet pass through Feet, so collisions can't keep walkers apart and
      // the followers must do it. Two of radius 0.3 touch at 0.6, so 0.7 leaves a visible gap.
      if (one != other) EXPECT_GT(Distance(one->node->Position(), other->node->Position()), 0.7f);
    }
  }
}

}  // namespace
}  // namespace nine
