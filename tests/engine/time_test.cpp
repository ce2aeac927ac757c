/*
 * Steps a world frame by frame to check when routines, delayed calls and tweens advance, and what
 * ends them. An Actor's counter and flag show how far its routines got, as a routine that is
 * stopped simply leaves them as they were. Several tests take away the owner, the tween or the
 * scene while one of these is still pending or even running.
 */
#include "support/world_test.h"

namespace nine {
namespace {

class Actor final : public Component {
 public:
  // Counts before it waits, so the first count happens during the call itself and a count of 1
  // means that no wait has ended.
  Routine Count(int times, TimeBase base = TimeBase::Game) {
    for (int i = 0; i < times; ++i) {
      ++count;
      co_await (base == TimeBase::Game ? Seconds(1) : RealSeconds(1));
    }
  }

  Routine Then(Routine inner) {
    co_await inner;
    finished = true;
  }

  Routine Then(Wait wait) {
    co_await wait;
    finished = true;
  }

  // The unnamed argument lives in the routine's frame, so its use count tells whether that frame
  // was freed. The deed may remove the owner while this routine is running; one of the waits after
  // it must then be the last thing reached.
  Routine DoInTheMiddle(std::function<void()> deed, std::shared_ptr<int> /*held*/) {
    co_await NextFrame();
    deed();
    co_await Until([] { return true; });
    co_await NextFrame();
    ADD_FAILURE() << "the routine outlived its owner";
  }

  int count = 0;
  bool finished = false;
};

struct Timing : WorldTest {
  Actor& NewActor() { return world.Scene().AddChild("Actor").Add<Actor>(); }

  // Must be declared before node, which is initialized from it.
  Actor& actor = NewActor();
  Node& node = *actor.node;
};

TEST_F(Timing, ARoutineRunsAtOnceAndItsCallerGoesOnInTheFrameItEnds) {
  actor.Then(actor.Count(2));
  EXPECT_EQ(actor.count, 1);
  // One frame short of the two seconds. The single step that follows must end the inner routine
  // and resume the outer one together.
  Step(2 - kFrame);
  EXPECT_FALSE(actor.finished);
  Step();
  EXPECT_TRUE(actor.finished);
  EXPECT_EQ(actor.count, 2);
}

TEST_F(Timing, APauseHoldsGameTimeButNotRealTime) {
  Actor& real = NewActor();
  Time().SetScale(0);
  actor.Count(9);
  real.Count(9, TimeBase::Real);
  node.MoveXTo(1, 1);
  real.node->MoveXTo(1, 1).InRealTime();
  Step(2);
  EXPECT_EQ(actor.count, 1);
  // Counted at 0, 1 and 2 seconds of real time, while the paused actor is still in its first wait.
  EXPECT_EQ(real.count, 3);
  EXPECT_EQ(node.Position().x, 0);
  EXPECT_EQ(real.node->Position().x, 1);
}

TEST_F(Timing, DeactivationStopsRoutinesForGoodButNotDelayedCallsOrTweens) {
  bool called = false;
  actor.Count(9);
  actor.After(1, [&] { called = true; });
  actor.After(1, [] { ADD_FAILURE(); }).Cancel();
  node.MoveXTo(4, 1);
  node.SetActive(false);
  // Waking the node does not resume the stopped routine. The last call leaves the node asleep, and
  // the delayed call and the tween must finish even so.
  node.SetActive(true);
  node.SetActive(false);
  Step(3);
  EXPECT_EQ(actor.count, 1);
  EXPECT_TRUE(called);
  EXPECT_EQ(node.Position().x, 4);
}

TEST_F(Timing, StoppingARoutineStopsTheOneItWaitsForAndAKilledTweenEndsItsWaiter) {
  // Stopping the outer routine must reach the inner one, or the count would go on to 4 in the
  // three seconds below.
  actor.Then(actor.Count(9)).Stop();
  const Routine waiter = actor.Then(node.MoveXTo(4, 1));
  node.KillTweens();
  Step(3);
  EXPECT_EQ(actor.count, 1);
  EXPECT_FALSE(actor.finished || waiter.IsRunning());
}

TEST_F(Timing, AnOwnerMayGoInTheMiddleOfItsRoutineTweenOrDelayedCall) {
  Assets().Supply("scenes/Empty.json", "{}");
  // Loading the scene comes second because it also takes the fixture's own actor, which nothing
  // may use afterwards.
  const std::function<void(Actor&)> kDeeds[] = {[](Actor& victim) { victim.node->Destroy(); },
                                                [this](Actor&) { world.LoadScene("Empty"); }};
  for (const auto& deed : kDeeds) {
    const auto held = std::make_shared<int>();
    // Three owners, each removed from within a different kind of callback.
    Actor &inRoutine = NewActor(), &inTween = NewActor(), &inCall = NewActor();
    inRoutine.DoInTheMiddle([&] { deed(inRoutine); }, held);
    inTween.node->MoveXTo(1, kFrame).OnComplete(&inTween, [&] { deed(inTween); });
    inCall.After(0, [&] { deed(inCall); });
    for (Actor* victim : {&inRoutine, &inTween, &inCall}) {
      // More work for each victim, none of which may come due once its owner is gone. Each closure
      // also holds a share of the pointer.
      victim->After(0.5f, [held] { ADD_FAILURE(); });
      victim->TweenValue(0, 1, 1, [held](float value) { EXPECT_LT(value, 0.5f); });
    }
    Step(2);
    // Only the local pointer is left, so the routine's frame and all the closures have been
    // destroyed, not just silenced.
    EXPECT_EQ(held.use_count(), 1);
  }
}

TEST_F(Timing, AThrowInARoutineEndsItAndItsCallerWithOneError) {
  // Using an empty Ref throws. The error passes through both routines but must be logged once, not
  // once for each.
  actor.Then(actor.DoInTheMiddle([] { Ref<Node>()->Destroy(); }, nullptr));
  Step(1);
  EXPECT_FALSE(actor.finished);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Timing, ATweenReadsItsStartWhenItBeginsAndCanGoBySpeed) {
  node.MoveTo({10, 0}, AtSpeed(2)).Linear().Delay(1);
  // Set during the delay, so the tween starts from 6 and not from 0. The remaining 4 units at
  // speed 2 take two seconds: x is 8 after one of them and 10 after both.
  node.SetPosition({6, 0});
  Step(2);
  EXPECT_NEAR(node.Position().x, 8, 1e-3f);
  Step(1);
  EXPECT_EQ(node.Position(), Vec2(10, 0));
}

TEST_F(Timing, EveryListenerOfATweenHearsItsEnd) {
  std::string heard;
  node.MoveXTo(4, 1).OnComplete(&actor, [&] { heard += "1"; }).OnComplete(&actor, [&] { heard += "2"; });
  Step(2);
  EXPECT_EQ(heard, "12");
}

TEST_F(Timing, TweensTakeTheirCourse) {
  using enum Tween::Repeat;
  const struct {
    std::function<void(Node&)> start;
    float seconds;
    Vec2 expected;
  } kCases[] = {
      {[](Node& n) { n.MoveXTo(4, 1); }, 0.5f, {3, 0}},
      {[](Node& n) { n.MoveXTo(4, 1).Linear().Loop(Yoyo); }, 1.25f, {3, 0}},
      {[](Node& n) { n.MoveXTo(4, 1).Loop(Yoyo, 2); }, 3, {0, 0}},
      {[](Node& n) { n.MoveXTo(4, 1).Linear().Loop(Onward); }, 2.5f, {10, 0}},
      {[](Node& n) { n.MoveXTo(4, 0).Loop(); }, 0.1f, {4, 0}},
      {[](Node& n) { n.JumpTo({4, 0}, 3, 1); }, 0.5f, {2, 3}},
      {[](Node& n) { n.FollowPath({{1, 0}, {1, 3}}, AtSpeed(4)).Linear(); }, 0.5f, {1, 1}},
      {[](Node& n) { n.FollowPath({{1, 1}, {2, 0}}, 1, Node::PathShape::Curved).Linear(); }, 0.5f, {1, 1}},
  };
  for (const auto& [start, seconds, expected] : kCases) {
    // A new mover each time, as the endless loops of earlier cases are still running.
    Node& mover = *NewActor().node;
    start(mover);
    Step(seconds);
    EXPECT_LT(Distance(mover.Position(), expected), 1e-2f) << "expected " << expected.x << ", " << expected.y;
  }
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
  // Covers the eases up to InOutBounce, so one added after it would go untested.
  for (int index = 0; index <= int(Ease::InOutBounce); ++index) {
    // Starts below 0 and runs past 1, so a jump at either end would show as well. The tolerance
    // leaves room for the steepest eases.
    for (float t = -0.01f; t < 1.01f; t += 0.001f) {
      ASSERT_NEAR(Eased(Ease(index), t), Eased(Ease(index), t + 0.001f), 0.06f) << NameOf(Ease(index)) << t;
    }
  }
}

}  // namespace
}  // namespace nine
