/*
 * Checks particle emitters by building them from JSON, stepping the world and reading their count,
 * bounds or playing state. Most tests share a world through the fixture, while the seed test
 * builds a fresh world for each of its two runs and compares where the particles end up. Timing
 * matters throughout: what is set between making an emitter and the first step decides where and
 * when it emits.
 */
#include <fmt/core.h>

#include "engine/particles/particle_emitter.h"
#include "support/world_test.h"

namespace nine {
namespace {

class Particles : public WorldTest {
 protected:
  ParticleEmitter& Emitter(std::string_view fields) {
    // The fields are pasted in after the sprite, so they must be a bare list of JSON members
    // without outer braces.
    const std::string json = fmt::format(
        R"({{"components": {{"ParticleEmitter": {{"sprite": "fixtures/shapes/disc", {}}}}}}})", fields);
    return *Make(json).Get<ParticleEmitter>();
  }
};

TEST_F(Particles, EmitAsTheRecipeSays) {
  // Each count follows from two seconds of play. The looped burst fires at 0, 0.7 and 1.4, giving
  // 3 x 5 = 15. A rate of 10.5 for one second gives 10 whole particles, and a rate of 11 after a
  // delay of 1.5 gives 5.5, so 5. In the last row the particles die at 1.5.
  const std::pair<const char*, int> afterTwoSeconds[] = {
      {R"("life": 9, "burst": 5, "bursts": [{"time": 0.5, "count": 2}])", 7},
      {R"("life": 9, "burst": 5, "loop": true, "duration": 0.7)", 15},
      {R"("life": 9, "rate": 10.5, "duration": 1)", 10},
      {R"("life": 9, "rate": 11, "loop": true, "delay": 1.5)", 5},
      {R"("life": 9, "rate": 1000, "limit": 40)", 40},
      {R"("life": 1.5, "burst": 5)", 0},
  };
  for (const auto& [fields, count] : afterTwoSeconds) {
    const ParticleEmitter& emitter = Emitter(fields);
    Step(2);
    EXPECT_EQ(emitter.ParticleCount(), count) << fields;
  }
}

TEST_F(Particles, StayWhereTheyWereMadeUnlessLocal) {
  for (const bool local : {false, true}) {
    ParticleEmitter& emitter =
        Emitter(fmt::format(R"("burst": 1, "speed": 0, "space": "{}")", local ? "local" : "world"));
    emitter.node->SetPosition({5, 0});  // As a pool does, just after waking it.
    Step();
    emitter.node->SetPosition({9, 0});
    // The particle reaches 0.15 to the left of its centre. In world space it stays at 5, giving
    // 4.85, and in local space it moves along to 9, giving 8.85. No step runs after the move, so
    // Bounds must take the node's current place into account.
    EXPECT_NEAR(emitter.Bounds().min.x, local ? 8.85f : 4.85f, 0.01f);
  }
}

TEST_F(Particles, FallStraightDownWhateverTheNodeDoes) {
  ParticleEmitter& emitter = Emitter(R"("burst": 1, "speed": 0, "size": 0, "life": 2, "gravity": [0, -2])");
  emitter.node->SetRotation(90);
  emitter.node->SetScale({-3, 3});
  Step(1);
  // One second under gravity 2 is a fall of 0.5 x 2 x 1 = 1, which the node's scale makes 3.
  // Neither the rotation nor the mirroring may turn it sideways. With size 0 the bounds shrink to
  // the particle's own position.
  EXPECT_LT(Distance(emitter.Bounds().min, {0, -3}), 0.1f);
}

TEST_F(Particles, OnlyRealTimeOnesPlayThroughAPause) {
  Time().SetScale(0);
  const ParticleEmitter &game = Emitter(R"("burst": 3)"), &real = Emitter(R"("burst": 3, "time": "real")");
  Step(1.5f);
  EXPECT_TRUE(game.IsPlaying());
  EXPECT_FALSE(real.IsPlaying());
}

TEST_F(Particles, AnEffectEndsWithItsLastEmitterAndPlaysAgainWhenWoken) {
  ParticleEmitter& flash = Emitter(R"("burst": 1, "life": 0.2, "whenDone": "deactivate")");
  Emitter(R"("burst": 1, "life": 1, "delay": 0.5)").node->SetParent(flash.node);
  // The child's delay of 0.5 plus its life of 1 outlasts the parent's 0.2, so the parent has to
  // stay awake until 1.5. The steps below look just before that, at 1.4, and just after, at 1.6.
  EXPECT_FLOAT_EQ(flash.Duration(), 1.5f);
  for (int round = 0; round < 2; ++round) {
    flash.node->SetActive(true);
    Step(1.4f);
    EXPECT_TRUE(flash.node->IsActive());
    Step(0.2f);
    EXPECT_FALSE(flash.node->IsActive());
  }
}

TEST_F(Particles, LeaveTheGamesLuckAlone) {
  // A copy of the game's generator, taken before the emitter draws its random speeds. If those
  // draws came from the shared one, the next numbers would differ.
  Generator untouched = Random();
  Emitter(R"("rate": 100, "speed": [1, 5])");
  Step(0.5f);
  EXPECT_EQ(Random().Next(), untouched.Next());
}

// Where the particles of two bursts are after a moment, when the first was made with its seed withheld or
// made only as it was due.
std::vector<float> TwoBursts(bool madeAhead) {
  World world;
  Assets().AddFolder(std::string(platform::ProgramFolder()) + "/assets");
  RegisterEngine(PerRun<Registry>());
  Assets().Supply("prefabs/burst.json", R"({"active": false, "components": {"ParticleEmitter": {
    "sprite": "ui/kit/glow", "burst": 6, "speed": [1, 5], "life": 9}}})");
  const auto make = [] { return Ref(Instantiate("burst").Get<ParticleEmitter>()); };

  Ref<ParticleEmitter> due;
  std::vector<Ref<ParticleEmitter>> withheld;
  if (madeAhead) withheld = ParticleEmitter::WithholdSeeds([&] { due = make(); });
  const Ref<ParticleEmitter> other = make();
  other->node->SetActive(true);
  world.Step(0.1f);
  // The seed is handed over exactly where the other run makes its burst, after other has been
  // made. Had the early burst taken a seed when it was created, other would have got a different
  // one and both would look different.
  madeAhead ? ParticleEmitter::GiveSeeds(withheld) : void(due = make());
  due->node->SetActive(true);
  for (int frame = 0; frame < 20; ++frame) world.Step(1.f / 60);
  std::vector<float> places;
  for (const Ref<ParticleEmitter>& emitter : {other, due}) {
    const Rect bounds = emitter->Bounds();
    places.insert(places.end(), {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y});
  }
  return places;
}

TEST(ParticleSeeds, AnEffectMadeAheadLooksAsIfMadeWhenItWasDue) {
  // Equal seeds and equal steps must give the very same floats, so no tolerance is used.
  EXPECT_EQ(TwoBursts(true), TwoBursts(false));
}

}  // namespace
}  // namespace nine
