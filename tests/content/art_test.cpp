/*
 * Checks the art against what play asks of it: pooled effects must show particles early and end in
 * time, and each item in the config must have an icon that can be found.
 */
#include <map>

#include "core/register.h"
#include "engine/particles/particle_emitter.h"
#include "support/world_test.h"

namespace nine {
namespace {

using EffectsTest = WorldTest;
using ItemsTest = WorldTest;

// The game takes some of these back after a second and a half, which must not cut them short.
TEST_F(EffectsTest, PooledBurstsShowAtOnceAndAreOverInTime) {
  RegisterCore(PerRun<Registry>());
  for (const std::string key :
       {"Blood",       "Blood0",      "Blood1",      "Blood2",      "Blood3",      "Blood4",      "Blood5",
        "BloodGreen0", "BloodGreen1", "BloodGreen2", "BloodGreen3", "BloodGreen4", "BloodGreen5", "VFXBomb",
        "EffDiamond",  "ShieldBreak", "CoinPickup",  "Poof",        "Dust",        "HitSpark"}) {
    SCOPED_TRACE(key);
    const Ref<ParticleEmitter> effect = Instantiate("effects/" + key).Get<ParticleEmitter>();
    // A tenth of a second is all a burst gets to put out its first particle.
    Step(0.1f);
    EXPECT_GT(effect->ParticleCount(), 0);
    EXPECT_LE(effect->Duration(), 1.5f);
  }
  // Looked at once, after all the effects, so a failure here comes without the key of the effect
  // behind it.
  EXPECT_THAT(Assets().Missing(), testing::IsEmpty());
}

TEST_F(ItemsTest, EveryItemsIconIsDrawn) {
  using Look = std::map<std::string, std::string>;
  for (const auto& [item, look] : Assets().Load("config/items.json").As<std::map<std::string, Look>>()) {
    // An icon that is not found is reported and the loop goes on, but an item with no "icon" entry
    // makes at() throw and ends the test.
    EXPECT_TRUE(Sprite(look.at("icon"))) << item;
  }
}

}  // namespace
}  // namespace nine
