#include <gmock/gmock.h>

#include "engine/data/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_builder.h"
#include "playtest/driver.h"

namespace nine {
namespace {

// Some screens and effects are rare enough that no playtest meets them. A prefab that others complete, with a
// required field left to them, is checked through its instances.
TEST(Content, EverySceneScreenAndPooledEffectLoadsWithNothingMissing) {
  const playtest::Driver game({.scene = ""});
  for (const char* folder : {"scenes", "prefabs/ui/Popup", "prefabs/ui/MainUI", "prefabs/effects"}) {
    for (const std::string& file : Assets().List(folder)) EXPECT_NO_THROW(SceneBuilder::Build(file));
  }
  EXPECT_THAT(game.Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace nine
