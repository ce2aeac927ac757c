// The small things that every level leans on: slow motion, the death effect, live labels and the pointer.
#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/effects/death_effects.h"
#include "core/effects/effect_manager.h"
#include "core/effects/time_manager.h"
#include "core/flow/scene_keeping.h"
#include "engine/data/assets.h"
#include "engine/ui/survey.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/ui_manager.h"
#include "framework/utils/input_controller.h"
#include "playtest/driver.h"

namespace nine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every test here ends in the destructor, so a test also fails if the driver has gathered an error
// or a missing item on the way, even when its own expectations hold.
struct SceneServices : testing::Test {
  ~SceneServices() override {
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Missing(), IsEmpty());
  }

  // Registers the JSON as the scene file "Test", loads it at once and runs one frame before
  // handing back the root. A second call in the same test supplies the file again under the same
  // name, so ask for the scene afresh after it.
  Node& Load(std::string_view json) {
    Assets().Supply("scenes/Test.json", json);
    World::Current().LoadSceneNow("Test");
    game.Frame();
    return World::Current().Scene();
  }

  playtest::Driver game{{.scene = ""}};
};

TEST_F(SceneServices, SlowMotionWearsOffButAPauseLastsUntilItIsLiftedOrTheSceneGoes) {
  Load(R"({"components": {"TimeManager": {}}})");
  // The scale has to climb from 0.25 to 0.75 in the first half second, then stop at exactly 1 in
  // the second half rather than run past it.
  TimeManager::Instance().Slomotion(0.25f);
  game.Step(0.5f);
  EXPECT_NEAR(Time().Scale(), 0.75f, 0.01f);
  game.Step(0.5f);
  EXPECT_EQ(Time().Scale(), 1);

  PostEvent(nullptr, EventID::PauseGame);
  // A full second is longer than the slow motion took to wear off, so a pause that faded in the
  // same way would show here.
  game.Step(1);
  EXPECT_EQ(Time().Scale(), 0);
  PostEvent(nullptr, EventID::ContinueGame);
  EXPECT_EQ(Time().Scale(), 1);

  // No ContinueGame follows this pause. The next scene is empty, so the scale can return to 1 only
  // because the paused scene has gone.
  PostEvent(nullptr, EventID::PauseGame);
  Load("{}");
  EXPECT_EQ(Time().Scale(), 1);
}

TEST_F(SceneServices, TheRightHeadFliesUpTurningSlowlyAndReturnsToThePool) {
  Node& scene = Load("{}");
  GameData::I().SetSkinSelectedID(7);
  // The player's id takes the selected skin, 7, and bot 5 takes its own head. An id as high as 99
  // must still give a head, bot_head_2.
  for (const auto& [id, head] :
       {std::pair{EffDeath::kPlayerId, "hero_head_7"}, {5, "bot_head_5"}, {99, "bot_head_2"}}) {
    EffectManager::CreateBloodEffect({2, 1}, id);
    game.Step(0.2f);
    // One piece in the second and third rounds too: the inactive one is taken out of the pool
    // again instead of a new one being added beside it.
    ASSERT_EQ(scene.GetAllBelow<EffDeath>().size(), 1u);
    const Node& piece = *scene.GetBelow<EffDeath>()->node;
    EXPECT_TRUE(piece.Get<SpriteRenderer>()->sprite == Sprite(std::string("cast/pieces/") + head)) << head;
    EXPECT_GT(piece.Position().y, 1.2f);
    EXPECT_NEAR(std::abs(piece.Get<Body>()->angularVelocity), 100, 2);
    game.Step(4);
    EXPECT_FALSE(piece.IsActive());
  }
}

TEST_F(SceneServices, LabelsFollowTheRecordAndCatchUpWhenShownAgain) {
  GameData::I().SetLevel(ModeGameType::TugOfWar, 4);
  Node& scene = Load(R"({"components": {"Canvas": {}}, "children": [
    {"components": {"Label": {}, "TextData": {"textType": "Coin"}}},
    {"components": {"Label": {}, "TextData": {"textType": "LevelGameTug"}}}]})");
  // Storing the amount does not redraw the label; the event does. The short form cuts off rather
  // than rounds, so 2,999,999 reads "2M", not "3M".
  GameData::I().SetCoin(2'999'999);
  EXPECT_THAT(VisibleTexts(), ElementsAre("0", "Level: 5"));
  PostEvent(nullptr, EventID::UpdateCoin);
  EXPECT_THAT(VisibleTexts(), ElementsAre("2M", "Level: 5"));

  // The amount changes while the label is hidden and no event is posted, so "7" proves that
  // showing the label refreshes it.
  scene.Child(0).SetActive(false);
  GameData::I().SetCoin(7);
  scene.Child(0).SetActive(true);
  GameData::I().SetLevel(ModeGameType::TugOfWar, 5);
  EXPECT_THAT(VisibleTexts(), ElementsAre("7", "Level: 5"));
  PostEvent(nullptr, EventID::UpdateData);
  EXPECT_THAT(VisibleTexts(), ElementsAre("7", "Level: 6"));
}

TEST_F(SceneServices, ALevelSeesThePointerInTheWorldButNotThroughAButton) {
  using namespace InputController;
  // The camera stands away from the origin, so that a position left in window coordinates, or one
  // that ignores the camera, cannot pass for the right one.
  Load(R"({"children": [{"position": [10, 0], "components": {"Camera": {}}},
                        {"components": {"Canvas": {}}, "children": [{"prefab": "ui/button"}]}]})");
  game.Down({640, 360});
  // Over the button, the calls ending in 2 still report the press, while the plain ones treat it
  // as taken by the interface.
  EXPECT_TRUE(IsMouseDown2() && IsMousePress2());
  EXPECT_FALSE(IsMouseDown() || IsMousePress());
  EXPECT_LT(Distance(GetMousePosition(), {10, 0}), 0.02f);
  game.Up();

  // Close to the top edge and clear of the button. Window y grows downwards and world y upwards,
  // so a small window y must give a positive world y.
  game.Down({640, 20});
  EXPECT_TRUE(IsMouseDown());
  EXPECT_GT(GetMousePosition().y, 1);
  game.Up();
  EXPECT_TRUE(IsMouseUp() && !IsMousePress());
}

TEST_F(SceneServices, OnlyALaterSceneCountsAsAReload) {
  std::string heard;
  GameSceneManager::Shared().ReloadAwake = {&game, [&] { heard += "awake "; }};
  GameSceneManager::Shared().ReloadStart = {&game, [&] { heard += "start"; }};
  const char* scene = R"({"components": {"GameSceneManager": {}, "UIManager": {}}})";
  Load(scene);
  // The first scene sets off neither handler. The second sets off both, and the joined string also
  // fixes their order.
  EXPECT_EQ(heard, "");
  Load(scene);
  EXPECT_EQ(heard, "awake start");
}

}  // namespace
}  // namespace nine
