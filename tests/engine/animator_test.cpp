/*
 * Builds a small tree from JSON, with an Animator on the node Top and a Motion on its child Bar,
 * and checks where keys, events and changes of state have left it after a given time. Listeners
 * registered with the tree write the events first and last into a list, which the tests take out
 * and compare, so order and number both count. The last tests use a Motion alone, without an
 * Animator.
 */
#include "engine/animator/animator.h"

#include "engine/animator/motion.h"
#include "support/ui_test.h"

namespace nine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Animating : public UiTest {
 protected:
  // The fields go into the Animator's JSON as they stand; the doubled braces are single ones after
  // formatting.
  Animator& MakeAnimator(std::string_view fields) {
    Show(fmt::format(R"({{ "name": "Top", "components": {{ "Animator": {{ {} }} }},
                           "children": [{{ "name": "Bar", "position": [10, 20], "components": {{ "Motion": {{}} }} }}] }})",
                     fields));
    Animator& animator = The<Animator>("Top");
    for (const char* event : {"first", "last"})
      animator.OnEvent(event, canvas, [=, this] { heard.push_back(event); });
    return animator;
  }
};

TEST_F(Animating, KeysEventsAndTheNextStateComeOnTime) {
  Animator& animator = MakeAnimator(R"("triggers": { "go": "Slide" }, "states": {
    "Slide": { "next": "Rest", "events": [[0, "first"], [1, "last"]],
               "keys": { "Bar:offset": [[1, [100, 0], "linear"]], "Bar:Motion": [[0, false], [0.75, true]] } },
    "Rest": { "keys": { "opacity": 0.5 } } })");
  animator.SetTrigger("go");
  Step(0.5f);
  // Halfway through a linear offset of 100, Bar is 50 to the right of its own x of 10.
  EXPECT_THAT(At("Bar").LocalPosition(), IsAt(60, 20));
  EXPECT_FALSE(The<Motion>("Bar").IsEnabled());
  EXPECT_THAT(TakeHeard(), ElementsAre("first"));

  // Takes the time to 1.5 s. Slide ended at 1, so its last key and event are due, and Rest has set
  // the opacity.
  Step(1);
  EXPECT_THAT(At("Bar").LocalPosition(), IsAt(110, 20));
  EXPECT_TRUE(The<Motion>("Bar").IsEnabled());
  EXPECT_THAT(TakeHeard(), ElementsAre("last"));
  EXPECT_EQ(At("Top").Opacity(), 0.5f);
}

TEST_F(Animating, AStateThatIsCutShortLeavesNothingHalfWay) {
  Animator& animator = MakeAnimator(R"("states": {
    "touching": { "keys": { "Bar:x": [[1, 110, "linear"]], "opacity": [[1, 0]] }, "events": [[1, "last"]] },
    "not touching": { "keys": { "Bar:x": [[1, 0, "linear"]] } } })");
  animator.SetBool("touching", true);
  Step(0.5f);
  // Asking again for the state that is playing must not start it over.
  animator.SetBool("touching", true);
  animator.SetBool("touching", false);
  // The key was due at 1 s, but leaving the state early puts the opacity at its final value at
  // once.
  EXPECT_EQ(At("Top").Opacity(), 0);
  Step(0.5f);
  // Bar had come from 10 to 60 when the state changed. The new state takes x on from there, and
  // half of the way to 0 is 30; from the old target of 110 it would have been 55.
  EXPECT_THAT(At("Bar").LocalPosition(), IsAt(30, 20));
  Step(1);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Animating, ALoopKeepsRealTimeThroughAPause) {
  MakeAnimator(
      R"("start": "tick", "time": "real", "states": { "tick": { "loop": true, "events": [[0.11, "last"]] } })");
  Time().SetScale(0);
  Step(11.05f);
  // 11.05 / 0.11 is a little over 100 rounds. A loop that dropped the rest of a frame at each turn
  // would need 7 frames, 0.117 s, a round and reach just 94.
  EXPECT_EQ(heard.size(), 100u);
}

TEST_F(Animating, AStateMayHideItsOwnNodeAndStillFinish) {
  Animator& animator = MakeAnimator(R"("states": {
    "show": { "keys": { "active": [[0, true], [0.5, false]] }, "events": [[0.5, "last"]] } })");
  // The second round starts with the node hidden by the first, and the key at 0 has to show it
  // again.
  for (int round = 0; round < 2; ++round) {
    const Completion shown = animator.Play("show");
    Step(1);
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FALSE(At("Top").IsActive());
    EXPECT_THAT(TakeHeard(), ElementsAre("last"));
  }
}

TEST_F(Animating, AListenerMayPlayAnotherStateOrDestroyATarget) {
  Animator& animator = MakeAnimator(R"("states": {
    "a": { "events": [[0.1, "first"], [0.1, "last"]], "next": "a" }, "b": { "keys": { "Bar:x": [[1, 0]] } } })");
  // Added after the fixture's listener, so "first" is already noted when this one leaves the
  // state. The "last" due at the same moment is then dropped, and b goes on with a key whose node
  // is gone.
  animator.OnEvent("first", canvas, [&] {
    animator.Play("b");
    At("Bar").Destroy();
  });
  animator.Play("a");
  Step(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("first"));
  EXPECT_EQ(animator.State(), "b");

  // An unknown state counts as done at once, so nobody waits for it, and is noted as missing.
  EXPECT_TRUE(animator.Play("absent").IsDone());
  EXPECT_THAT(Assets().Missing(), ElementsAre(HasSubstr("Top/absent")));
}

TEST_F(Animating, BrokenClipsSayWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("keys": { "Nobody:x": 1 })", "no such node"},
      {R"("keys": { "Bar:fill": 1 })", "no such property"},
      {R"("keys": { "x": [[1, 0], [0.5, 0]] })", "in order of time"},
      {R"("keys": { "x": [[1]] })", "expected [time, value]"},
      {R"("loop": true)", "cannot loop"},
      {R"("next": "b")", "no state \"b\""}};
  for (const auto& [state, complaint] : cases) {
    EXPECT_THAT([&] { MakeAnimator(fmt::format(R"("states": {{ "a": {{ {} }} }})", state)); },
                testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
  }
}

TEST_F(Animating, MotionPlaysAroundWhereverTheNodeIsPut) {
  Node& node = Make(
      R"({ "components": { "Motion": { "bob": 10, "sway": 5, "pulse": 0.5, "period": 1, "phase": 0 } } })");
  Step(0.25f);
  EXPECT_THAT(node.Position(), IsAt(0, 10));
  EXPECT_NEAR(node.Scale().x, 1.5, 0.01);

  node.ScaleTo(2, 0.3f);
  // The position read here includes the bob of 10. Once the Motion is off, that part is gone again
  // and the 100 remains.
  node.SetPosition(node.Position() + Vec2(100, 0));
  Step(7.4f);
  node.Get<Motion>()->SetEnabled(false);
  EXPECT_THAT(node.Position(), IsAt(100, 0));
  EXPECT_EQ(node.Scale(), Vec2(2));
  EXPECT_NEAR(node.Rotation(), 0, 0.01);
}

TEST_F(Animating, ADriftingNodeComesRoundAgain) {
  Node& cloud = Make(R"({ "components": { "Motion": { "drift": [-10, 0], "wrap": [-15, 15] } } })");
  Step(2);
  // Two seconds at -10 lead to -20, which is past -15; adding the width of the range, 30, gives
  // 10.
  EXPECT_THAT(cloud.Position(), IsAt(10, 0));
}

}  // namespace
}  // namespace nine
