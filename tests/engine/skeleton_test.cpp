/*
 * Plays moves on a small rig written as JSON and reads back bone positions, angles, sprites and
 * events. The fixture collects events, completion notes and the beats of a routine in one list on
 * an Actor, so their relative order can be compared. Bone queries reflect a Play or ClearTrack at
 * once, and time passes either through a world step or by calling Advance on the skeleton
 * directly. The puppet's numbers are round, so expected values can be worked out by hand: "slide"
 * moves the hips from x 0 to 10 in one second.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/core.h>

#include "engine/skeleton/posture.h"
#include "support/world_test.h"

namespace nine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One pixel to a unit, and no cross-fade unless a move asks.
constexpr auto kPuppet = R"({
  "pixelsPerUnit": 1, "fade": 0,
  "bones": [
    { "name": "hips", "at": [0, 10] },
    { "name": "armFront", "parent": "hips" }, { "name": "armBack", "parent": "hips" },
    { "name": "thigh", "parent": "hips" },
    { "name": "shin", "parent": "thigh", "at": [0, -5] },
    { "name": "foot", "parent": "shin", "at": [0, -5] }
  ],
  "ik": [{ "name": "step", "end": "foot", "level": true }],
  "slots": [{ "name": "torso", "bone": "hips" }, { "name": "face", "bone": "hips", "show": "neutral" },
            { "name": "prop", "bone": "armFront", "show": "held" }],
  "skins": { "default": "cast/faces", "taffy": "cast/taffy", "armed": { "held": "cast/gear/sword" } },
  "poses": { "aside": { "hips.x": 10 } },
  "moves": {
    "slide": { "keys": [{ "t": 1, "ease": "linear", "pose": "aside" }] },
    "away": { "fade": 1, "length": 2, "set": { "hips.x": -10 } },
    "aim": { "length": 1, "set": { "armFront": 90 } },
    "squat": { "keys": [{ "t": 1, "hips": [2, -4, 30], "root.scale": [1.3, 0.7] }] },
    "drum": { "length": 0.5, "keys": [{ "t": 0, "event": "one" }, { "t": 0.24, "event": "two" },
                                      { "t": 0.241, "event": "three" }] },
    "punch": { "keys": [{ "t": 0.2, "on": "Fist", "event": "hit" }, { "t": 0.6, "off": "Fist" }] },
    "swing": { "alternate": true, "length": 1, "keys": [{ "t": 0, "armFront": 40, "armBack": -40 }] },
    "blinkingSlide": { "keys": [{ "t": 0.3, "face": "blink" }, { "t": 1, "ease": "linear", "pose": "aside" }] },
    "fuss": { "length": 1, "set": { "face": "no such face", "prop.below": "torso" } },
    "instant": {}
  }
})";

// Owns the routine and the listeners apart from the figure, so what was heard can still be read
// once the figure is destroyed.
class Actor final : public Component {
 public:
  Routine Drum(Ref<Skeleton> skeleton) {
    const TrackEntry drum = skeleton->Play("drum");
    // The two beats are 0.001 s apart and fall in the same frame. The routine begins to wait for
    // "three" only when "two" has resumed it, and must still catch it.
    for (const char* beat : {"two", "three"}) {
      co_await drum.UntilEvent(beat);
      heard.push_back(beat);
    }
    // Resumes when the move has run to its end. If the move is replaced or its figure goes, the
    // routine ends here or at an earlier wait, without "done".
    co_await drum;
    heard.push_back("done");
  }

  std::vector<std::string> heard;
};

class SkeletonTest : public WorldTest {
 protected:
  SkeletonTest() {
    Assets().Supply("rigs/puppet.json", kPuppet);
    skeleton = Make(R"({ "components": { "Skeleton": { "rig": "puppet", "skins": ["taffy"] } },
                         "children": [{ "name": "Fist", "active": false }] })")
                   .Get<Skeleton>();
    // Member initializers run before this body, so actor already exists and can own the
    // connection.
    skeleton->eventPassed.Connect(
        &actor, [this](const TrackEntry&, std::string_view event) { actor.heard.emplace_back(event); });
  }

  float HipsX() { return skeleton->BonePosition("hips").x; }
  // In degrees, taken from the direction of the bone's x axis.
  float Angle(std::string_view bone) { return AngleOf(skeleton->BonePlace(bone).x); }
  Callback<> Note(std::string text) {
    return {&actor, [this, text] { actor.heard.push_back(text); }};
  }

  // The names come in the order of the pieces, which is that of the rig's slots until a move puts
  // one below another.
  std::vector<std::string_view> Sprites() {
    std::vector<std::string_view> names;
    for (const Piece& piece : skeleton->Pieces()) names.push_back(piece.sprite.Name());
    return names;
  }

  Ref<Skeleton> skeleton;
  Actor& actor = world.Scene().AddChild("Actor").Add<Actor>();
};

TEST_F(SkeletonTest, HigherTracksTakeOverOnlyWhatTheyMentionAndTimeScalesMultiply) {
  skeleton->timeScale = 0.5f;
  skeleton->Play("slide", {.timeScale = 0.5f});
  skeleton->Play("aim", {.track = 2});
  Step(2);
  // The scales multiply to 0.5 * 0.5 = 0.25, so two seconds bring "slide" to 0.5 s, halfway to 10.
  EXPECT_NEAR(HipsX(), 5, 0.01);
  EXPECT_NEAR(Angle("armFront"), 90, 0.01);

  skeleton->ClearTrack(2);
  // There is no step in between: with track 2 cleared the arm falls back at once to its resting
  // angle, while the hips stay with track 0.
  EXPECT_NEAR(Angle("armFront"), 0, 0.01);
  EXPECT_NEAR(HipsX(), 5, 0.01);
}

TEST_F(SkeletonTest, ACrossFadeNeverJumpsEvenWhenInterrupted) {
  skeleton->Play("slide");
  Step(1);
  skeleton->Play("away");
  // "away" fades in over one second, so at its very start the old pose still counts in full.
  EXPECT_NEAR(HipsX(), 10, 0.01);
  Step(0.5);
  // Halfway through the fade, 10 and -10 cancel out.
  EXPECT_NEAR(HipsX(), 0, 0.01);
  skeleton->Play("away");
  // The new fade has to start from the mixture on show, not from the full pose of the move it
  // interrupts.
  EXPECT_NEAR(HipsX(), 0, 0.01);
  Step(1.1);
  EXPECT_NEAR(HipsX(), -10, 0.01);
}

TEST_F(SkeletonTest, ALongFrameMissesNoEventAndNoLoopEnd) {
  skeleton->Play("drum", {.loop = true}).OnComplete(Note("lap"));
  skeleton->Advance(1.1f);
  // A lap lasts 0.5 s, so 1.1 s holds two whole laps and the beginning of a third, whose "one"
  // sits at time 0.
  EXPECT_THAT(actor.heard, ElementsAre("one", "two", "three", "lap", "one", "two", "three", "lap", "one"));

  actor.heard.clear();
  // This move has no length. It must complete once per frame, since counting laps by its length
  // would never come to an end.
  skeleton->Play("instant", {.loop = true}).OnComplete(Note("lap"));
  Step(2 * kFrame);
  EXPECT_THAT(actor.heard, ElementsAre("lap", "lap"));
}

TEST_F(SkeletonTest, QueuedMovesFollowInTurnAndAReplacedOneNeverCompletes) {
  skeleton->Play("slide").OnComplete(Note("replaced"));
  skeleton->Queue("aim").OnComplete(Note("dropped"));
  Step(0.9);
  // Play replaces the running move and drops what was queued behind it, so neither of the two
  // earlier notes is heard.
  skeleton->Play("swing", {.loop = true}).OnComplete(Note("swing"));
  // If each of these took its turn for a one-second lap, "aim" would wait for most of a minute and
  // miss the five seconds below.
  for (int i = 0; i < 50; ++i) skeleton->Queue("swing", {.loop = true});
  skeleton->Queue("aim").OnComplete(Note("aim"));
  Step(5);
  EXPECT_THAT(actor.heard, ElementsAre("swing", "aim"));
}

TEST_F(SkeletonTest, CallbacksMayChangeTheTracksOrDestroyTheFigure) {
  // Each of these runs from inside the skeleton's own advance, at the end of the first lap. The
  // one that destroys the figure must stay last, as the others need it.
  const std::function<void()> meddlers[] = {
      [&] { skeleton->ClearTracks(); },
      [&] { skeleton->SetRig("puppet"); },
      [&] {
        skeleton->Play("aim", {.track = 9});
        skeleton->Play("slide");
      },
      [&] {
        skeleton->Play("slide");
        skeleton->node->Destroy();
      },
  };
  for (const auto& meddle : meddlers) {
    actor.heard.clear();
    skeleton->Play("drum", {.loop = true}).OnComplete({&actor, meddle});
    world.Step(kFrame);
    // Long enough for ten laps, so if the drum survived the meddling, more beats would be heard.
    skeleton->Advance(5);
    Step();
    EXPECT_THAT(actor.heard, ElementsAre("one", "two", "three"));
  }
  EXPECT_FALSE(skeleton);
}

TEST_F(SkeletonTest, ARoutineHearsEveryEventAndEndsIfItsMoveIsCutShort) {
  // Takes away the fixture's listener, so that the list holds only what the routine itself heard.
  skeleton->eventPassed.Clear();
  actor.Drum(skeleton);
  Step(1);
  EXPECT_THAT(actor.heard, ElementsAre("two", "three", "done"));

  actor.heard.clear();
  const Routine replaced = actor.Drum(skeleton);
  // A routine runs at once up to its first wait, so this Play cuts short the drum that the first
  // routine waits for. After 0.1 s no beat has been due yet, so neither has written anything.
  const Routine orphaned = actor.Drum(skeleton);
  Step(0.1);
  EXPECT_FALSE(replaced.IsRunning());
  skeleton->node->Destroy();
  Step(1);
  EXPECT_FALSE(orphaned.IsRunning());
  EXPECT_THAT(actor.heard, ElementsAre());
}

TEST_F(SkeletonTest, AHitboxIsOnBetweenItsKeysAndNotAfterAnInterruption) {
  const Ref<Node> fist = skeleton->node->Find("Fist");
  skeleton->Play("punch");
  Step(0.3);
  EXPECT_TRUE(fist->IsActive());
  Step(0.4);
  EXPECT_FALSE(fist->IsActive());

  skeleton->Play("punch");
  Step(0.3);
  skeleton->Play("slide");
  // Checked without a step: the interruption itself must switch the hitbox off, as the "off" key
  // at 0.6 s will not be reached.
  EXPECT_FALSE(fist->IsActive());
}

// At rest the hips are at height 10 and the leg is 5 + 5 long, so the foot is at the origin. The
// squat moves, turns and squashes what is above it, and the "ik" entry must hold the foot there
// and level in each of the 60 frames.
TEST_F(SkeletonTest, AFootStaysPlantedAndLevelWhileTheBodyMovesAndSquashes) {
  skeleton->node->SetScale({-1, 1});
  skeleton->Play("squat");
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    ASSERT_NEAR(Length(skeleton->BonePosition("foot")), 0, 0.01);
    ASSERT_NEAR(Angle("foot"), 0, 0.01);
  }
  // The scale of -1 turns the figure towards negative x.
  EXPECT_LT(skeleton->BonePosition("shin").x, -3) << "the knee points the way the figure faces";
}

TEST_F(SkeletonTest, AFollowerRidesItsBoneInTheSameFrameOnAMirroredFigure) {
  Node& figure = Make(R"({ "position": [100, 0], "scale": [-2, 2],
    "components": { "Skeleton": { "rig": "puppet", "move": "aim" } },
    "children": [{ "name": "Muzzle",
      "components": { "BoneFollower": { "bone": "armFront", "offset": [0, -3], "turns": true } } }] })");
  figure.Get<Skeleton>()->Play("slide", {.track = 1});
  Step(0.5);
  // At 0.5 s the hips are at (5, 10), and the arm's 90 degrees turn the offset (0, -3) into (3,
  // 0). That makes (8, 10) on the figure, or 100 - 2 * 8 = 84 and 2 * 10 = 20 in the world. A
  // follower one frame late would be about 0.33 off, far beyond the tolerance.
  EXPECT_NEAR(Distance(figure.Find("Muzzle")->Position(), {100 - 2 * (5 + 3), 20}), 0, 0.01);
  EXPECT_NEAR(figure.Find("Muzzle")->Rotation(), 90, 0.01);
}

TEST_F(SkeletonTest, KeysSwapSidesCloseTheirLoopAndLetSwitchesPass) {
  skeleton->Play("swing", {.loop = true});
  Step(0.5);
  // "alternate" swaps front and back halfway through the lap, so the front arm now has the back
  // arm's -40.
  EXPECT_NEAR(Angle("armFront"), -40, 0.1);
  Step(0.5 - kFrame);
  // One frame before the lap ends the arm must be almost back at its first key, or the loop would
  // jump.
  EXPECT_NEAR(Angle("armFront"), 40, 0.5);

  skeleton->Play("blinkingSlide");
  Step(0.5);
  // The key at 0.3 s names only the face, so it must not hold up the hips on their straight way
  // from 0 to 10.
  EXPECT_NEAR(HipsX(), 5, 0.01);
}

TEST_F(SkeletonTest, AnExtendingRigChangesInheritedMovesThroughPosesAndVariations) {
  Assets().Supply("rigs/heir.json", R"({
    "extends": "puppet",
    "poses": { "aside": { "hips.x": 20 } },
    "moves": { "slide": { "from": ["slide", "drum"], "speed": 2, "add": { "hips.x": 1 } }, "glide": "slide" } })");
  // In the heir, "slide" is built from the puppet's "slide" and "drum", and "glide" is another
  // name for the result.
  skeleton->SetRig("heir");
  skeleton->Play("glide").OnComplete(Note("done"));
  Step(0.5);
  // At double speed the one-second move is over after 0.5 s. The inherited keys use the heir's own
  // "aside" pose, which gives 20, and "add" brings 1 more.
  EXPECT_NEAR(HipsX(), 21, 0.01);
  EXPECT_THAT(actor.heard, ElementsAre("one", "two", "three", "done"));
}

TEST_F(SkeletonTest, SkinsCombineAndWhatIsMissingIsPassedOverAndNoted) {
  skeleton->SetSkins({"taffy", "ballgown", "armed"});
  // The unknown "ballgown" is skipped. The face comes from the default skin, as the later skins do
  // not replace it.
  EXPECT_THAT(Sprites(), ElementsAre("cast/taffy/torso", "cast/faces/neutral", "cast/gear/sword"));
  skeleton->Play("fuss");
  EXPECT_FALSE(skeleton->Play("pirouette"));
  // "fuss" puts the prop below the torso, so the sword now comes first. The face it asks for does
  // not exist, so the neutral one stays.
  EXPECT_THAT(Sprites(), ElementsAre("cast/gear/sword", "cast/taffy/torso", "cast/faces/neutral"));
  EXPECT_THAT(Assets().Missing(), ElementsAre("skin puppet:ballgown", "move puppet:pirouette"));
}

TEST_F(SkeletonTest, ABrokenRigSaysWhere) {
  // Each body is one fault added to a rig that extends the puppet, paired with the place that the
  // message must name.
  const std::pair<const char*, const char*> cases[] = {
      {R"("bones": [{ "name": "tail", "parent": "rump" }])", "bones/tail/parent"},
      {R"("ik": [{ "name": "grip", "end": "hips" }])", "ik/grip/end"},
      {R"("slots": [{ "name": "hat" }])", "slots/hat/name"},
      {R"("include": ["nowhere"])", "include/0"},
      {R"("mvoes": {})", "mvoes"},
      {R"("wear": ["a"], "skins": { "a": "@a" })", "skins/a"},
      {R"("moves": { "m": { "keys": [{ "t": 1, "wing": 5 }] } })", "moves/m/keys/0/wing"},
      {R"("moves": { "m": { "keys": [{ "t": 1 }, { "t": 1 }] } })", "moves/m/keys/1/t"},
      {R"("moves": { "m": { "keys": [{ "t": 1, "ease": "wobbly" }] } })", "moves/m/keys/0/ease"},
      {R"("moves": { "m": { "set": { "pose": "p" } } }, "poses": { "p": { "pose": "p" } })", "poses/p/pose"},
      {R"("moves": { "m": "n", "n": "m" })", "circle"},
  };
  int number = 0;
  for (const auto& [body, place] : cases) {
    // A new name for each case, so that no rig loaded earlier can stand in for this one.
    const std::string name = fmt::format("broken{}", ++number);
    // The doubled braces are how fmt writes single ones. The body is an argument, so its own
    // braces are left alone.
    Assets().Supply("rigs/" + name + ".json", fmt::format(R"({{ "extends": "puppet", {} }})", body));
    // Both calls are covered, so the check does not depend on whether a fault shows on loading the
    // rig or on playing its move.
    const auto use = [&] {
      skeleton->SetRig(name);
      skeleton->Play("m");
    };
    EXPECT_THAT(use, testing::ThrowsMessage<DataError>(AllOf(HasSubstr(name + ".json"), HasSubstr(place))))
        << body;
  }
}

}  // namespace
}  // namespace nine
