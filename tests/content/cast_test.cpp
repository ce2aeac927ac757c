#include <fmt/core.h>

#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton.h"
#include "support/world_test.h"

namespace nine {
namespace {

class CastTest : public WorldTest {
 protected:
  Skeleton& Playing(std::string_view move) {
    Skeleton& figure = world.Scene().AddChild("Figure").Add<Skeleton>();
    figure.SetRig("humanoid");
    figure.Play(move, {.loop = true});
    return figure;
  }
};

// A misspelt part is passed over in silence, and would leave someone without a leg.
TEST_F(CastTest, EveryFigureHasAllItsLimbs) {
  std::vector<std::string> skins = {"Enemy/Solider", "huggy_black"};
  for (int i = 0; i < 11; ++i) {
    skins.push_back(fmt::format("superheros/{}", i));
    skins.push_back(fmt::format("char/{}", i + 1));
  }
  Rig& rig = Rig::Named("humanoid");
  for (const std::string& skin : skins) {
    for (const char* part :
         {"head", "torso", "arm", "forearm", "fist", "open", "point", "thigh", "shin", "foot"}) {
      EXPECT_TRUE(rig.Wearing({&skin, 1}).Has(rig.Part(part))) << skin << " has no " << part;
    }
  }
}

// Layers of different lengths make a loop jump where it wraps.
TEST_F(CastTest, LoopsEndWhereTheyBegin) {
  constexpr float kInstant = 0.001f;
  for (const char* move :
       {"idle", "idle2", "idle3", "run1", "run2", "run3", "run4", "run5", "dance1", "dance2", "dance3",
        "dance4", "push", "tug_idle", "Enemy_idle", "dalgona_win_star"}) {
    for (const Bone& bone : Rig::Named("humanoid").bones) {
      Skeleton& figure = Playing(move);
      const auto tip = [&] { return figure.BonePlace(bone.name).Point({0, 0.5f}); };
      figure.Advance(2 * figure.Duration(move) - kInstant);
      const Vec2 before = tip();
      figure.Advance(2 * kInstant);
      EXPECT_LT(Distance(before, tip()), 0.05f) << move << ", " << bone.name;
    }
  }
}

// The game picks among the runs at random, so all must suit one ground speed.
TEST_F(CastTest, PlantedFeetOfEveryRunKeepPaceWithTheGround) {
  for (const char* move : {"run1", "run2", "run3", "run4", "run5"}) {
    Skeleton& figure = Playing(move);
    const float stance = figure.Duration(move) / 5;
    const float landed = figure.BonePlace("footFront").origin.x;
    figure.Advance(stance);
    EXPECT_NEAR((landed - figure.BonePlace("footFront").origin.x) / stance, 5, 0.4) << move;
  }
}

}  // namespace
}  // namespace nine
