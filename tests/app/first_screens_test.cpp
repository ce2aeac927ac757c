// What a mode's first screen says, as a new player meets it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/mode_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/ui/canvas_manager.h"
#include "playtest/driver.h"

namespace nine::playtest {
namespace {

// The middle of the foot of the screen, where the banner of tips lies (flow/advert_banner).
Rect BannerArea() {
  const Rect canvas = CanvasArea();
  return {{-450, canvas.min.y}, {450, canvas.min.y + 76}};
}

TEST(FirstScreens, KeepTheirWordsClearOfTheBannerFromFiveByFourToNineteenAndAHalfByNine) {
  for (const Size& size : {Size{1280, 1024}, Size{1280, 720}, Size{1560, 720}}) {
    Driver driver({.size = size});
    driver.Hub();
    for (const ModeGameType mode : kAllModes) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", InfoOf(mode).title, size.x, size.y));
      GameData::I().SetUnlocked(mode, true);
      GameConfig::SetIsShowSelectLevelPopup(false);
      SceneLoadManager::Instance().LoadMode(mode);
      ASSERT_TRUE(driver.StepUntil([] { return !SceneLoadManager::Instance().IsLoading(); }, 10));
      driver.Step(3);  // The walk-in ends on the invitation to play.

      const Ref<BaseUIMenu> menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu);
      ASSERT_TRUE(menu);
      int words = 0;
      for (const Ref<Label>& label : menu->node->GetAllBelow<Label>()) {
        if (!label->node->IsActiveInTree() || label->Text().empty()) continue;
        ++words;
        const Rect drawn = label->node->WorldTransform().Bounds(label->TextBounds());
        EXPECT_FALSE(drawn.Overlaps(BannerArea())) << '"' << label->Text() << '"';
      }
      EXPECT_GT(words, 0);
    }
  }
}

}  // namespace
}  // namespace nine::playtest
