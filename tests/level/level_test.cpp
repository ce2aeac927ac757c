/*
 * Checks what the modes share: results and revives, the countdown, level reports, the item wheel
 * and the change of scenes. PrepareBareMode builds a small mode out of JSON supplied by the test,
 * so none of a real mode's rules interfere. The Level fixture starts the driver on that scene and
 * holds on to the mode and its clock, and its destructor fails a test that left errors or missing
 * items behind. Tests call the mode directly and read back the open popups, sounds and reported
 * events.
 */
#include <gmock/gmock.h>

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/scene_load_manager.h"
#include "core/item_spin/item_wheel.h"
#include "core/level/level_manager.h"
#include "core/level/level_progress.h"
#include "engine/data/assets.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/transition_fx.h"
#include "playtest/driver.h"

namespace nine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ModeGameType kMode = ModeGameType::TugOfWar;

// A mode with no rules of its own.
class BareMode final : public ModeManager<BareMode, kMode> {
 public:
  using LevelManager::DeclareLoss;
  using LevelManager::DeclareWin;
  using LevelManager::ShowWin;

 private:
  void OnStart() override { OpenMenu("Bare"); }
};

// Handed to the driver as its prepare step, so that the component and all the supplied files are
// in place before the scene that names them is loaded.
void PrepareBareMode(World&) {
  PerRun<Registry>().Add<BareMode>();
  // Keeps the level choice from opening as one more popup, which the tests that list popups would
  // see.
  GameConfig::SetIsShowSelectLevelPopup(false);
  Assets().Supply(
      "scenes/Bare.json",
      R"({"components": {"Camera": {}, "BareMode": {}, "LevelClock": {"timeMax": 12, "tick": 0.3}}})");
  Assets().Supply("prefabs/ui/Bare.json", R"({"components": {"Box": {"anchor": "stretch"}, "BaseUIMenu": {}},
                    "children": [{"prefab": "ui/item_slot"}, {"prefab": "ui/level_hud"}]})");
  for (const char* result : {"prefabs/ui/Popup/WinPopup.json", "prefabs/ui/Popup/LosePopup.json"}) {
    Assets().Supply(result, R"({"components": {"BaseUIMenu": {"UILayer": "Popup"}}})");
  }
  // One wheel for all levels of the mode. The chances add up to 6, so Freeze has half of them and
  // Hulk can never come up.
  Assets().Supply("config/wheels/TugOfWar.json",
                  R"([{"Banana": 1, "Hulk": 0, "Freeze": 3, "SuperPower": 1, "MoreTime": 1}])");
}

struct Level : testing::Test {
  Level() { game.Frame(); }
  ~Level() override {
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_THAT(game.Missing(), IsEmpty());
  }

  static std::vector<std::string> Popups() {
    std::vector<std::string> names;
    for (const auto& menu : CanvasManager::GetAllOpenedUI()) {
      if (menu->UILayer() == eUILayer::Popup) names.push_back(menu->UIIdentifier());
    }
    return names;
  }

  std::vector<std::string> LevelEvents() const {
    std::vector<std::string> events;
    // The reports about levels begin with either "Lv" or "LV", so the filter looks at the first
    // letter only.
    std::ranges::copy_if(game.Events(), std::back_inserter(events),
                         [](auto& name) { return name.starts_with('L'); });
    return events;
  }

  // Members are built in this order, and it matters: the mode and its clock exist only once the
  // driver has loaded the scene.
  playtest::Driver game{{.scene = "Bare", .prepare = PrepareBareMode}};
  BareMode& mode = BareMode::Instance();
  LevelClock& clock = *mode.Countdown();
};

TEST_F(Level, TheFirstResultStandsUntilARevive) {
  // True means that the result was accepted. The win and the second loss come too late, and the
  // ShowWin call must not bring up a popup either.
  EXPECT_TRUE(mode.DeclareLoss(1));
  EXPECT_FALSE(mode.DeclareWin(0));
  EXPECT_FALSE(mode.DeclareLoss(0));
  mode.ShowWin();
  game.Step(2);
  EXPECT_THAT(Popups(), ElementsAre("Popup/LosePopup"));

  CanvasManager::PopAllLayer(eUILayer::Popup);
  mode.Revive();
  EXPECT_TRUE(mode.DeclareWin(0));
  // A revive lifts a loss, but this one follows a win and must leave it standing, so that ShowWin
  // still works.
  mode.Revive();
  mode.ShowWin();
  game.Step(1);
  EXPECT_THAT(Popups(), ElementsAre("Popup/WinPopup"));
}

TEST_F(Level, TheClockNeverTicksTwiceOverAndBeepsThroughTheLastNine) {
  int timeUps = 0;
  clock.timeUp.Connect(&mode, [&] { ++timeUps; });
  clock.StartCountdown();
  // Continuing a clock that already runs must not add a second count. At 0.3 seconds a tick, 3.55
  // seconds hold 11 ticks, and 12 less 11 is 1; a doubled count would long have run out.
  clock.ContinueCountdown();
  game.Step(3.55f);
  EXPECT_EQ(clock.TimeCountDown(), 1);
  game.Step(2);
  EXPECT_EQ(timeUps, 1);
  EXPECT_EQ(std::ranges::count(game.Sounds(), "coundown"), 9);

  mode.DeclareLoss();
  // Once a result stands, the clock can no longer be set going.
  clock.ContinueCountdown();
  EXPECT_FALSE(clock.IsTicking());
}

TEST_F(Level, IsReportedAsFirstOnlyOnceAndNotAtAllBeyondTheThirtyFirst) {
  // Levels are stored from 0 and reported from 1, so 30 appears as 31. The second pass plays the
  // 32nd and adds no events, though its loss is counted and the level still advances.
  GameData::I().SetLevel(kMode, 30);
  GameData::I().SetLevelMax(kMode, 30);
  for (int level = 0; level < 2; ++level) {
    ReportLevelStart(kMode);
    CountLoss(kMode);
    // A retry after a loss: the count of starts is reported again, the first start is not.
    ReportLevelStart(kMode);
    CompleteLevel(kMode);
  }
  EXPECT_THAT(LevelEvents(), ElementsAre("Lv_Start_Tug_31", "LVStartCount_Tug_31", "Lv_Failed_Tug_31",
                                         "LVStartCount_Tug_31", "Lv_Com_Tug_31"));
  EXPECT_EQ(GameData::I().CurrentLevelTug(), 32);
  EXPECT_EQ(GameData::I().LosedTug(), 2);
}

TEST_F(Level, TheWheelIsFreeOnceAndGivesWhatItsPointerShows) {
  const int price = RemoteConfigHolder::Instance().spinItemIngameConfig.diamondSpin;
  // Enough for five of the six spins. The first is free, so the diamonds must end at exactly 0.
  GameData::I().SetDiamond(5 * price);
  for (int spin = 0; spin <= 5; ++spin) {
    const Ref<Node> popup = CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup)->node;
    game.TapWhenReady(spin == 0 ? "spinButton" : "spinDiamondButton");
    ASSERT_TRUE(game.StepUntil([] { return Popups().empty(); }, 10));

    // The pointer is at the top, so the piece whose face lies highest is the one shown. Its place
    // among its siblings is its index in the configured pieces.
    const auto uppermost = std::ranges::max(popup->Find("wheelPiecesParent")->Children(), {},
                                            [](auto& piece) { return piece->Find("face")->Position().y; });
    EXPECT_EQ(WheelPiecesOf(kMode, 0).at(uppermost->SiblingIndex()).itemInfo.itemGameType,
              mode.CurrentItemGame());
  }
  EXPECT_EQ(GameData::I().Diamond(), 0);
  EXPECT_THAT(game.Sounds(), Contains("WheelTick"));
  EXPECT_EQ(std::ranges::count(game.Events(), "screen_follow"), 6);
}

TEST_F(Level, TwoFingersOnTheDiamondSpinPayForOneSpin) {
  const int price = RemoteConfigHolder::Instance().spinItemIngameConfig.diamondSpin;
  // With the free spin marked as used, the spin has to be paid for. There are diamonds for two, so
  // a second charge would not fail for want of money and would show in the balance.
  GameData::I().SetUsedFreeItemSpin(kMode, true);
  GameData::I().SetDiamond(2 * price);
  const Ref<Node> popup = CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup)->node;
  game.Step(0.5f);
  for (int finger = 0; finger < 2; ++finger)
    popup->FindBelow("spinDiamondButton")->Get<Button>()->clicked.Emit();
  ASSERT_TRUE(game.StepUntil([] { return Popups().empty(); }, 10));
  EXPECT_EQ(GameData::I().Diamond(), price);
}

TEST_F(Level, AWheelThatWasClosedInMidSpinTakesTapsWhenItOpensAgain) {
  const Ref<BaseUIMenu> popup = CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup);
  game.TapWhenReady("spinButton");
  // Closed before the wheel stops. If the popup kept its busy state, the close button below would
  // never become ready.
  popup->Pop();
  CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup);
  game.TapWhenReady("closeButton");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Level, TheWheelFavoursPiecesByTheirChances) {
  // Level 99 lies far beyond the single wheel in the config and still gets its five pieces.
  const std::vector<WheelPiece> pieces = WheelPiecesOf(kMode, 99);
  std::array<int, 5> wins{};
  for (int draw = 0; draw < 6000; ++draw) ++wins.at(ItemWheel::DrawWinner(pieces));
  EXPECT_EQ(wins[1], 0);
  // Freeze has 3 chances in 6, so about 3000 of 6000 draws; one chance in 6 gives about 1000. The
  // margin of 150 is nearly four standard deviations for the first and over five for the second.
  EXPECT_NEAR(wins[2], 3000, 150);
  EXPECT_NEAR(wins[4], 1000, 150);
}

TEST_F(Level, APausedGameStillChangesSceneOnceAndOldListenersHearNoMore) {
  int loads = 0;
  World::Current().sceneLoaded.Connect(&game, [&] { ++loads; });
  RegisterListener(&game, EventID::Win, [] { ADD_FAILURE(); });
  // With game time stopped, the fade can finish only if it runs on real frame time.
  Time().SetScale(0);
  SceneLoadManager::Instance().LoadCurrentScene();
  // Asked for while the first change is still under way: the later scene wins, and a single load
  // does for both.
  SceneLoadManager::Instance().LoadSceneWithName("Empty");
  // Posted before another frame has run, so the request for a new scene must itself have dropped
  // the old listeners.
  PostEvent(&mode, EventID::Win);
  game.Step(0.55f);
  EXPECT_FALSE(TransitionFX::FadeDone());
  game.Step(0.6f);
  EXPECT_EQ(World::Current().SceneName(), "Empty");
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(TransitionFX::FadeDone());
}

}  // namespace
}  // namespace nine
