/*
 * Opens, closes and reopens screens through CanvasManager, then checks the pages of UIManager and
 * the pools behind ContentMgr and PoolingManager. The fixture registers Sheet and supplies JSON
 * prefabs that name it, so a push by name builds a screen the test can question. Sheet records
 * what the stack tells it, and Open lists the screens from bottom to top. PooledContent is the
 * same fixture under another name, which gives the pool tests their own suite.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "framework/pool/content_mgr.h"
#include "framework/pool/pooling_manager.h"
#include "framework/register.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/ui_manager.h"
#include "support/world_test.h"

namespace nine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sheet final : public BaseUIMenu {
 public:
  using BaseUIMenu::CloseAnimated;

  // Without parameters the number falls back to -1, so it also tells whether a reused screen was
  // initialised afresh.
  void Init(const InitParams& params) override { number = params.At(0, -1); }
  void HandleSafeChoice() override { ++backKeys; }

  int number = 0;
  int backKeys = 0;
};

struct ScreenStack : WorldTest {
  ScreenStack() {
    // Registration has to come before the first push, because the prefabs refer to their
    // components by name.
    RegisterFramework(PerRun<Registry>());
    PerRun<Registry>().Add<Sheet>();
    for (const auto& [name, layer] : {std::pair{"Menu", "Menu"}, {"A", "Popup"}, {"B", "Popup"}}) {
      // fmt turns doubled braces into single ones; only the lone pairs are filled, with the name
      // in the path and the layer in the body.
      Assets().Supply(fmt::format("prefabs/ui/{}.json", name), fmt::format(R"({{
        "components": {{"Sheet": {{"UILayer": "{}"}}, "AnimUIManager": {{"animObj": [{{"parentObj": "Panel"}}]}}}},
        "children": [{{"name": "Panel"}}]}})",
                                                                           layer));
    }
  }

  static Sheet& Push(std::string_view name, const InitParams& params = {}) {
    // Dereferences the result unchecked, so it suits only names that have a prefab. The test of an
    // unknown screen calls CanvasManager::Push itself.
    return *CanvasManager::Push(name, params)->node->Get<Sheet>();
  }

  static std::vector<std::string> Open() {
    std::vector<std::string> names;
    for (const auto& menu : CanvasManager::GetAllOpenedUI()) names.push_back(menu->UIIdentifier());
    return names;
  }
};

TEST_F(ScreenStack, AClosedScreenIsReusedAndAnOpenOneIsNot) {
  Sheet& first = Push("A", {1});
  Sheet& second = Push("A");
  EXPECT_NE(&first, &second);
  EXPECT_EQ(second.number, -1);

  first.Pop();
  EXPECT_FALSE(CanvasManager::PopSelf(&first));
  // The closed screen comes back as the same object, but Init runs again with 7 and the node moves
  // above second, which stayed open.
  EXPECT_EQ(&Push("A", {7}), &first);
  EXPECT_EQ(first.number, 7);
  EXPECT_GT(first.node->SiblingIndex(), second.node->SiblingIndex());

  first.Pop();
  // Drops the closed screens kept for reuse, so the next push has to build a new one.
  CanvasManager::ClearAllCacheUI();
  EXPECT_NE(&Push("A"), &first);
}

TEST_F(ScreenStack, AMenuClosesThePopupsTopFirstAndAnUnknownScreenChangesNothing) {
  std::string popped;
  const Object listener;
  CanvasManager::EventOnMenuPopped().Connect(&listener,
                                             [&](BaseUIMenu& menu) { popped += menu.UIIdentifier(); });
  Push("A");
  Push("B");
  EXPECT_FALSE(CanvasManager::Push("Nothing"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefabs/ui/Nothing.json")));
  EXPECT_THAT(Open(), ElementsAre("A", "B"));

  // Opening a screen on the Menu layer pops both popups, B before A. The later B is a popup and
  // leaves the menu open beneath it.
  Push("Menu");
  Push("B");
  EXPECT_EQ(popped, "BA");
  EXPECT_THAT(Open(), ElementsAre("Menu", "B"));
}

TEST_F(ScreenStack, APopupOpensAndClosesOnceEvenInAPausedGame) {
  Time().SetScale(0);
  Sheet& popup = Push("A");
  Step(0.5f);
  EXPECT_EQ(popup.node->Find("Panel")->Scale(), Vec2(1, 1));

  int closings = 0;
  // The second tap lands while the closing animation is still running; it must neither restart it
  // nor call back twice.
  for (int tap = 0; tap < 2; ++tap) popup.CloseAnimated([&] { ++closings; });
  Step(0.1f);
  EXPECT_THAT(Open(), ElementsAre("A"));
  Step(0.3f);
  EXPECT_THAT(Open(), ElementsAre());
  EXPECT_EQ(closings, 1);

  // This reuses the screen that was just animated away, so its panel must be visible and at full
  // scale again.
  Push("A");
  Step(0.5f);
  EXPECT_TRUE(popup.node->Find("Panel")->IsActiveInTree());
  EXPECT_EQ(popup.node->Find("Panel")->Scale(), Vec2(1, 1));
}

TEST_F(ScreenStack, AHeldBackKeyRepeatsSlowlyAndOnlyToTheTopScreen) {
  const Sheet &menu = Push("Menu"), &popup = Push("A");
  // The key goes down and is never released. Over 0.4 s the press and its repeats add up to three
  // calls, all to the popup on top.
  Input().Feed(KeyEvent{Key::Escape, true});
  Input().BeginFrame();
  Step(0.4f);
  EXPECT_EQ(popup.backKeys, 3);
  EXPECT_EQ(menu.backKeys, 0);
}

TEST_F(ScreenStack, APageHidesTheOtherPanelsUnlessTheyAreFrozen) {
  // Purse is frozen, so it stays active on Options although only Home lists it. Title has no such
  // mark and is hidden.
  Node& top = Make(R"({"components": {"UIManager": {"UImodules": ["."], "pages": [
      {"name": "Home", "default_page": true, "panels": ["Title", "Purse"]}, {"name": "Options", "panels": ["Sliders"]}]}},
    "children": [{"name": "Title", "components": {"UIPanel": {}}}, {"name": "Sliders", "components": {"UIPanel": {}}},
                 {"name": "Purse", "components": {"UIPanel": {"freez": true}}}]})");
  const auto shown = [&] {
    return std::array{top.Child(0).IsActive(), top.Child(1).IsActive(), top.Child(2).IsActive()};
  };
  Step();
  EXPECT_THAT(shown(), ElementsAre(true, false, true));
  UIManager::Instance().ShowPage("Options");
  EXPECT_THAT(shown(), ElementsAre(false, true, true));
  UIManager::Instance().ShowPreviousPage();
  EXPECT_THAT(shown(), ElementsAre(true, false, true));
}

using PooledContent = ScreenStack;

TEST_F(PooledContent, IsReusedOnceItHasBeenGivenBackAndAnUnknownKeyIsOnlyNoted) {
  const Ref<Node> first = ContentMgr::Show("Poof", {1, 2}, 1.5f);
  Step(1.4f);
  // At 1.4 s of 1.5 the first node is still out, so another is handed over. At 1.6 s it has been
  // given back and is the one returned.
  EXPECT_NE(ContentMgr::GetItem("Poof"), first);
  Step(0.2f);
  EXPECT_EQ(ContentMgr::GetItem("Poof", {3, 4}, 90), first);
  EXPECT_EQ(first->Position(), Vec2(3, 4));

  EXPECT_FALSE(ContentMgr::GetItem("Unicorn", {}, 90));
  EXPECT_THAT(Assets().Missing(), ElementsAre("pooled key Unicorn"));
}

TEST_F(PooledContent, MadeAheadOfTimeIsUsedUpBeforeMoreIsMade) {
  Node& top = Make(R"({"components": {"PoolingManager": {
                         "vfxPoolingInfo": [{"prefab": "effects/Poof", "countStartSpawn": 2}]}}})");
  Step();
  // Two nodes exist before the first request, so the child count stays at 2 for two calls and
  // reaches 3 only when the third finds none left.
  for (const int expected : {2, 2, 3}) {
    EXPECT_TRUE(PoolingManager::Instance().GetVFX(NamePrefabPool::None)->IsActive());
    EXPECT_EQ(top.ChildCount(), expected);
  }
  // Objects and effects are looked up separately: the key that just served an effect finds nothing
  // here.
  EXPECT_FALSE(PoolingManager::Instance().GetObject(NamePrefabPool::None));
}

}  // namespace
}  // namespace nine
