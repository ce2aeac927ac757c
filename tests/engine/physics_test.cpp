/*
 * Steps a small physics world and checks which contacts are reported, where bodies end up and what
 * the queries find. A Feeler on a node logs enters, exits and bumps in the order they arrive, and
 * its onEnter hook lets a test change the world in the middle of a callback. The fixture supplies
 * a floor whose top lies at y = 0 and round triggers of radius 0.5, on which the numbers in the
 * tests rest.
 */
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "support/world_test.h"

namespace nine {
namespace {

using testing::ElementsAre;

class Feeler final : public Component {
 public:
  std::vector<std::string> felt;
  int stays = 0;
  std::function<void(Collider&)> onEnter;

 private:
  void OnTriggerEnter(Collider& other) override {
    // The name is noted before onEnter runs, because that hook may destroy the other node or
    // unload the whole scene.
    felt.push_back("enter " + other.node->name);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { felt.push_back("exit " + other.node->name); }
  void OnCollisionEnter(const Collision& hit) override { felt.push_back("bump " + hit.other.node->name); }
};

struct Touching : WorldTest {
  Node& Ground() {
    return Make(R"({"name": "Ground", "layer": "Ground", "position": [0, -0.5],
                    "components": {"BoxCollider": {"size": [200, 1]}}})");
  }
  Node& Post(const std::string& name, Vec2 position) {
    Node& post = Make(R"({"components": {"CircleCollider": {"trigger": true}}})");
    post.name = name;
    post.SetPosition(position);
    return post;
  }
};

TEST_F(Touching, ATriggerGrownFromNothingUnderAMirroredBodyReportsToTheBodyToo) {
  Post("Ahead", {-3, 0});
  Post("Behind", {3, 0});
  Node& fighter =
      Make(R"({"scale": [-1, 1], "components": {"Body": {"kinematic": true}, "CircleCollider": {}},
    "children": [{"name": "Hitbox", "scale": 0,
                  "components": {"BoxCollider": {"trigger": true, "size": [3, 1], "offset": [1.5, 0]}}}]})");
  const Feeler& feeler = fighter.Add<Feeler>();
  // At full size the hitbox reaches 3 units, to the left because the parent is mirrored. The near
  // edge of Ahead is at -2.5, so they meet at scale 2.5 / 3, about 0.83 seconds in. At 0.7 the
  // reach is just 2.1.
  fighter.Find("Hitbox")->ScaleTo(1, 1).Linear();
  Step(0.7f);
  EXPECT_TRUE(feeler.felt.empty());
  Step(0.5f);
  EXPECT_THAT(feeler.felt, ElementsAre("enter Ahead"));
  EXPECT_GT(feeler.stays, 10);

  // Undoing the mirroring swings the hitbox over to the right, out of Ahead and into Behind.
  fighter.SetScale({1, 1});
  Step(0.1f);
  fighter.Find("Hitbox")->Get<Collider>()->SetEnabled(false);
  // No step runs after the collider is switched off, so its exit has to be reported at once.
  EXPECT_THAT(feeler.felt, ElementsAre("enter Ahead", "exit Ahead", "enter Behind", "exit Behind"));
}

TEST_F(Touching, AContactMayDestroySwitchOffOrUnloadAnything) {
  Assets().Supply("scenes/Empty.json", "{}");
  Feeler& feeler = Post("Centre", {}).Add<Feeler>();
  Post("First", {0.5f, 0});
  // Both posts overlap Centre, being less than 1 away from it, but they are 1.1 apart and so don't
  // touch each other. Switching Second off during the first contact must keep its own enter from
  // being reported.
  Node& second = Post("Second", {-0.6f, 0});
  feeler.onEnter = [&](Collider& other) {
    other.node->Destroy();
    second.SetActive(false);
  };
  Step(0.1f);
  EXPECT_THAT(feeler.felt, ElementsAre("enter First", "exit First"));

  // Unloads the scene from inside a contact, taking away the very nodes that are being reported
  // on.
  feeler.onEnter = [&](Collider&) { world.LoadScene("Empty"); };
  second.SetActive(true);
  Step(0.1f);
  EXPECT_TRUE(OverlapCircle({}, 10).empty());
}

TEST_F(Touching, ABulletThatStopsAsItHitsIsFeltToEnterAndThenToLeave) {
  Node& bullet = Post("Bullet", {});
  bullet.Add<Feeler>().onEnter = [&](Collider&) { bullet.SetActive(false); };
  const Feeler& target = Post("Target", {}).Add<Feeler>();
  Step(0.1f);
  EXPECT_THAT(target.felt, ElementsAre("enter Bullet", "exit Bullet"));
}

TEST_F(Touching, AColliderSwitchedBackOnAsItIsDestroyedStillLeavesThePhysics) {
  struct Stubborn final : Component {
    // Runs while the node is being destroyed and wakes it again, which must not put its collider
    // back into the physics.
    void OnDisable() override { node->SetActive(true); }
  };
  Node& post = Post("Post", {});
  post.Add<Stubborn>();
  post.Destroy();
  Step();
  EXPECT_TRUE(OverlapCircle({}, 10).empty());
}

TEST_F(Touching, ADampedBallLandsOnceRollsAndComesToAnExactRest) {
  Ground();
  Node& ball = Make(R"({"position": [0, 2], "components": {"CircleCollider": {"radius": 0.25},
                        "Body": {"damping": 1.5, "angularDamping": 1.5}}})");
  const Feeler& feeler = ball.Add<Feeler>();
  ball.Get<Body>()->AddImpulse({6, 0});
  // Read before any step, so the impulse has to change the velocity immediately.
  EXPECT_EQ(ball.Get<Body>()->velocity, Vec2(6, 0));
  Step(8);
  // A single bump in 8 seconds means the ball neither bounced nor lost touch with the floor while
  // rolling.
  EXPECT_THAT(feeler.felt, ElementsAre("bump Ground"));
  EXPECT_EQ(ball.Get<Body>()->velocity, Vec2());
  EXPECT_NEAR(ball.Position().y, 0.25f, 0.02f);
  // Rolling to the right turns the ball clockwise, which counts as negative degrees.
  EXPECT_LT(ball.Rotation(), -90);
}

TEST_F(Touching, ABodyIsShownMovingEvenlyAndCanBeMovedByHand) {
  Node& mover = Make(R"({"components": {"Body": {"gravityScale": 0, "velocity": [6, 0]}}})");
  // Lets the motion settle before it is measured frame by frame.
  Step(0.1f);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = mover.Position().x;
    Step();
    EXPECT_NEAR(mover.Position().x - before, 6 * kFrame, 1e-3f);
  }
  mover.SetPosition({-10, 3});
  Step(1);
  // One second at speed 6 leads from -10 to -4, so the move by hand kept the velocity.
  EXPECT_LT(Distance(mover.Position(), {-4, 3}), 0.15f);
}

TEST_F(Touching, SolidsOfNoSizeAndIgnoredLayersBlockNothing) {
  Ground();
  Make(R"({"components": {"PhysicsRules": {"ignore": [["Ghost", "Ground"]]}}})");
  Node& ghost =
      Make(R"({"layer": "Ghost", "position": [0, 1], "components": {"Body": {}, "BoxCollider": {}}})");
  Node& shrinking =
      Make(R"({"position": [9, 1], "components": {"Body": {}, "CapsuleCollider": {"size": [1, 2]}}})");
  Step(1);
  // The capsule is 2 high, so standing on the floor puts its centre at 1. It has to rest there
  // first, or the later fall would prove nothing about the shrinking.
  EXPECT_NEAR(shrinking.Position().y, 1, 0.03f);
  shrinking.ScaleTo(0, 1);
  Step(3);
  EXPECT_LT(ghost.Position().y, -5);
  EXPECT_LT(shrinking.Position().y, -1);
}

TEST_F(Touching, QueriesFindTheNearestOnTheAskedLayers) {
  Ground();
  const Node& post = Post("Post", {0, 2});
  EXPECT_EQ(OverlapCircle({0, 1}, 1.1f).size(), 2u);
  // This point is inside the post's bounding box but about 0.64 from its centre, outside the
  // radius of 0.5.
  EXPECT_TRUE(OverlapPoint({0.45f, 2.45f}).empty());

  EXPECT_EQ(Raycast({0, 5}, {0, -1}, 10)->collider->node, &post);
  EXPECT_NEAR(Raycast({0, 5}, {0, -1}, 10)->distance, 2.5f, 1e-4f);
  // The direction is 3 long on purpose: the hit must still lie on the floor at the origin. Post is
  // in the way but not on the asked layer.
  const auto hit = Raycast({0, 5}, {0, -3}, 10, {"Ground"});
  EXPECT_LT(Distance(hit->point, {0, 0}) + Distance(hit->normal, {0, 1}), 1e-4f);
  // A reach of 2 from y = 5 ends at 3, short of the post's top at 2.5.
  EXPECT_FALSE(Raycast({0, 5}, {0, -1}, 2));
  // A ray that starts inside a collider hits it at distance 0.
  EXPECT_EQ(Raycast({0, 2}, {1, 0}, 2)->distance, 0);
}

}  // namespace
}  // namespace nine
