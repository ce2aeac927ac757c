#include "engine/skeleton/rig.h"
#include "support/world_test.h"

namespace nine {
namespace {

using RigsTest = WorldTest;

// Moves and skins are read when first used, so a slip in a rare one would otherwise wait for a player to find
// it.
TEST_F(RigsTest, EveryMoveAndSkinReadsAndShowsOnlyPartsThatExist) {
  constexpr std::string_view kFolder = "rigs/";
  int rigs = 0;
  for (const std::string& path : Assets().List("rigs")) {
    const Data& file = Assets().Load(path);
    if (!file["slots"] && !file["extends"]) continue;  // Only included by others.
    ++rigs;

    Rig& rig = Rig::Named(path.substr(kFolder.size(), path.rfind('.') - kFolder.size()));
    const int partsAtRest = int(rig.Parts().size());
    for (const auto& [move, sources] : rig.moveSources) rig.FindMove(move);

    std::vector<Outfit*> outfits{&rig.Wearing({})};
    for (const auto& [skin, source] : rig.skinSources) outfits.push_back(&rig.Wearing({&skin, 1}));
    for (int part = partsAtRest; part < int(rig.Parts().size()); ++part) {
      const bool exists = std::ranges::any_of(outfits, [&](Outfit* outfit) { return outfit->Has(part); });
      EXPECT_TRUE(exists) << "no skin of " << rig.name << " has a \"" << rig.Parts()[part] << '"';
    }
  }
  EXPECT_GT(rigs, 0);
  EXPECT_THAT(Assets().Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace nine
