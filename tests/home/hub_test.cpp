/*
 * Checks the mode-select hub: its cards load, price, unlock and name the modes, closing it loads a
 * mode or starts the level behind it, and Escape closes what lies on top. Most tests start a
 * HubGame, write the saved record or remote config directly, tap widgets by name and read the
 * result back from the record, the scene name or the visible texts. ReplaceScene puts a stub in
 * place of a mode's scene and has to run before that scene is loaded. A record changed behind an
 * open hub is followed by an UpdateData event where the cards have to show it.
 */
#include "core/flow/tip_ad_presenter.h"
#include "core/level/level_manager.h"
#include "core/level/mode_table.h"
#include "engine/data/assets.h"
#include "engine/scene/registry.h"
#include "framework/ads/api.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "home/backup.h"
#include "home/hub_game.h"
#include "home/mode_select/item_select_mode_controller.h"
#include "platform/folders.h"
#include "playtest/monkey.h"

namespace nine {
namespace {

using enum ModeGameType;
using playtest::IsOpen;
using testing::Contains;

// A level that is only a picture while the hub is over it.
class BackdropLevel final : public LevelManager {
 public:
  BackdropLevel() : LevelManager(Battle) {}
  bool IsOnlyBackdrop() const override { return true; }

 private:
  void OnCreate() override { BecomeCurrent(); }
};

// The default "{}" is a scene with nothing in it, so a test about the hub does not also run the
// mode's own level.
void ReplaceScene(ModeGameType mode, std::string_view json = "{}") {
  Assets().Supply(fmt::format("scenes/{}.json", InfoOf(mode).scene), json);
}

float BarWidth(std::string_view card) {
  return World::Current().Scene().FindBelow(card)->FindBelow("fillProgressImage")->Get<Box>()->Width();
}

TEST(Hub, EachCardLoadsItsModeAndOnlyTwoKeepTheBanner) {
  for (const ModeGameType mode : kAllModes) {
    SCOPED_TRACE(InfoOf(mode).title);
    // A new game for each mode, so that neither the banner nor the record carries over from the
    // mode before.
    HubGame hub;
    ReplaceScene(mode);
    hub.Record().SetDiamond(99);
    hub.game.Enter(int(mode));
    EXPECT_EQ(hub.Record().GameMode(), mode);
    EXPECT_EQ(API::Instance().IsBannerShowing(), mode == Marbles || mode == RunRun);
  }
}

TEST(Hub, AModeUnlocksForExactlyItsPriceAndWaitsForASecondTap) {
  // Declared before the hub, which is given its address, so that it is destroyed after the game
  // that still uses it.
  SavedStates disk;
  HubGame hub({.files = &disk});
  ReplaceScene(TugOfWar);
  EXPECT_EQ(BarWidth("tugOfWarModeButton"), 0);

  hub.Record().SetDiamond(1);
  PostEvent(nullptr, EventID::UpdateData);
  // The price is two diamonds: the first fills part of the bar and buys nothing, and the second,
  // added below, is spent down to exactly 0.
  EXPECT_EQ(BarWidth("tugOfWarModeButton"), 102.5f);
  hub.Tap("tugOfWarModeButton");
  EXPECT_TRUE(playtest::FindButton("getDiamondBtn"));
  EXPECT_FALSE(hub.Record().Unlocked(TugOfWar));
  hub.Tap("closeButton");

  hub.Record().AddDiamond(1);
  // An unusual count of losses, so that the "37" looked for on the screen can hardly come from
  // anything else.
  hub.Record().SetLosses(TugOfWar, 37);
  // The game began with 0 diamonds and the mode locked, which the check below would take for a
  // payment without its unlock. Forgetting leaves only the saves made by the purchase.
  disk.Forget();
  hub.Tap("tugOfWarModeButton");
  // No saved state may hold one half of the purchase, or a game stopped between two saves would
  // lose the diamonds without the mode, or give the mode for nothing.
  disk.ExpectBothOrNeither([](const GameDataSave& state) { return state.diamond == 0; },
                           [](const GameDataSave& state) { return state.Of(TugOfWar).unlocked; });
  EXPECT_TRUE(hub.Record().Unlocked(TugOfWar));
  EXPECT_EQ(hub.Record().Diamond(), 0);
  EXPECT_TRUE(hub.Shows("TUG OF WAR UNLOCKED") && hub.Shows("37"));
  // Two seconds is time enough for a load to show; the scene is still the splash, so the tap that
  // pays does not also enter the mode.
  hub.game.Step(2);
  EXPECT_EQ(World::Current().SceneName(), "Spl");
}

std::string Capitals(std::string_view text) {
  std::string capitals(text);
  // The cast is needed because toupper is undefined for a negative char, which a byte above 127
  // can be.
  for (char& letter : capitals) letter = char(std::toupper(static_cast<unsigned char>(letter)));
  return capitals;
}

// A game goes by the words of its card wherever it is named: its unlock, the PLAY button and the adverts'
// tips.
TEST(Hub, EachGameGoesByTheNameOnItsCard) {
  HubGame hub;
  hub.Record().SetDiamond(99);
  PostEvent(nullptr, EventID::UpdateData);
  std::vector<std::string> titles;
  for (const Ref<ItemSelectModeController>& card :
       World::Current().Scene().GetAllBelow<ItemSelectModeController>()) {
    const std::string title = card->node->FindBelow("Title")->Get<Label>()->Text();
    SCOPED_TRACE(title);
    titles.push_back(title);
    // The card's label is in capitals already, while the table's title may be in mixed case, so
    // only the latter is converted.
    EXPECT_EQ(Capitals(InfoOf(card->Mode()).title), title);
    if (!card->IsLocked()) continue;
    hub.Tap(card->node->name);
    // The word UNLOCKED must be in capitals on the screen; the title before it is compared without
    // regard to case.
    EXPECT_TRUE(std::ranges::any_of(VisibleTexts(), [&](const std::string& text) {
      return text.ends_with(" UNLOCKED") && Capitals(text) == title + " UNLOCKED";
    }));
  }
  for (const PlayTip& tip : Assets().Load("config/tips.json").As<std::vector<PlayTip>>())
    EXPECT_THAT(titles, Contains(Capitals(tip.title)));
}

TEST(Hub, TheFirstChoiceStands) {
  HubGame hub;
  ReplaceScene(RopeRescue);
  ReplaceScene(TugOfWar);
  hub.Record().SetDiamond(99);
  // Emitting the signals directly delivers all four clicks with no frame between them, before the
  // first choice can take the hub away. Ordinary taps with their waits would not test this.
  for (const char* name :
       {"ropeRescueModeButton", "redGreenLightModeButton", "tugOfWarModeButton", "closeButton"})
    World::Current().Scene().FindBelow(name)->Get<Button>()->clicked.Emit();
  hub.game.Step(2);
  EXPECT_EQ(World::Current().SceneName(), InfoOf(RopeRescue).scene);
  // Tug of War is still locked here and would have cost diamonds, so an untouched 99 shows that
  // its click was ignored too.
  EXPECT_EQ(hub.Record().Diamond(), 99);
}

TEST(Hub, ClosingLoadsTheModeUnlessItsLevelIsAlreadyWaiting) {
  HubGame hub;
  int loads = 0;
  // Counts scene loads over the whole test, which goes through three situations: no level behind
  // the hub, a level that waits there, and a backdrop.
  World::Current().sceneLoaded.Connect(&hub.game, [&] { ++loads; });
  const auto close = [&] {
    hub.Tap("closeButton");
    hub.game.Step(2);
    EXPECT_FALSE(IsOpen(GlobalUIInfo::SelectModePopup));
  };

  close();
  EXPECT_EQ(World::Current().SceneName(), InfoOf(RedGreenLight).scene);

  // Now the hub lies over the level that the first close loaded. Closing it must send the start
  // event and leave the count of loads at 1.
  hub.Tap("selectModePopup");
  int starts = 0;
  RegisterListener(&hub.game, EventID::MoveInStartGame, [&] { ++starts; });
  close();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(loads, 1);

  // The component has to be registered before a scene that names it is loaded.
  PerRun<Registry>().Add<BackdropLevel>();
  ReplaceScene(Battle, R"({"components": {"BackdropLevel": {}}})");
  hub.Record().SetGameMode(Battle);
  World::Current().LoadSceneNow(std::string(InfoOf(Battle).scene));
  CanvasManager::Push(GlobalUIInfo::SelectModePopup);
  hub.game.Hub();
  // LoadSceneNow above was counted as well. From 0, the single load that follows shows that a
  // backdrop is not taken for a waiting level, although its scene is already the chosen mode's.
  loads = 0;
  close();
  EXPECT_EQ(loads, 1);
}

TEST(Hub, TheWelcomeAndTheGiftComeOncePerSave) {
  const platform::TemporaryFolder folder;
  for (const bool isFirstRun : {true, false}) {
    // Both runs share one data folder, so the second finds the first one's save. A plain Driver is
    // used because HubGame would have reached the hub before the gift could be configured.
    playtest::Driver game({.dataFolder = folder.Path()});
    game.Step(3);
    HubGame::Remote().predictionChurn = {.usePopup = true, .diamondCount = 5, .moneyCount = 70};
    game.Until(GlobalUIInfo::SelectModePopup, 10);
    game.Step(1);
    EXPECT_EQ(IsOpen(GlobalUIInfo::FistProfilePopup), isFirstRun);
    EXPECT_EQ(IsOpen(GlobalUIInfo::FreeGiftPopup), isFirstRun);
    game.Hub();
    // The same totals are expected in both runs: the second keeps the 70 coins and 5 diamonds and
    // adds nothing.
    EXPECT_EQ(GameData::I().Coin(), 70);
    EXPECT_EQ(GameData::I().Diamond(), 5);
  }
}

TEST(Hub, EscapeClosesTheTopScreenOnly) {
  const struct {
    std::vector<std::string_view> taps;
    std::vector<std::string_view> screens;  // As they close, top first.
  } cases[] = {{{"settingBtn"}, {GlobalUIInfo::SettingPopup}},
               {{"skinButton"}, {GlobalUIInfo::SkinPopup}},
               {{"spinButton"}, {GlobalUIInfo::SpinPopup}},
               {{"decorButton", "GuardPlot"}, {GlobalUIInfo::DecorShopPopup, GlobalUIInfo::DecorPopup}}};
  HubGame run;
  // One game serves all the cases, so each must end with the hub open again for the next case's
  // taps to work. The last case stacks two screens and needs two presses.
  for (const auto& [taps, screens] : cases) {
    for (const std::string_view tap : taps) run.Tap(tap);
    for (const std::string_view screen : screens) {
      ASSERT_TRUE(IsOpen(screen)) << screen;
      run.game.Press(Key::Escape);
      run.game.Step(HubGame::kAnimationSeconds);
      EXPECT_FALSE(IsOpen(screen)) << screen;
    }
    EXPECT_TRUE(IsOpen(GlobalUIInfo::SelectModePopup));
  }
}

TEST(Hub, AMonkeyWithMoneyBreaksNothing) {
  // Fixed seeds make a failing run repeatable. Whatever is tapped, coins may not go below zero and
  // the selected skin must be an owned one.
  for (const uint64_t seed : {1, 2, 3}) {
    HubGame hub({.seed = seed});
    hub.Record().SetCoin(20'000);
    hub.Record().SetCoinPig(1000);
    hub.Tap("skinButton");
    playtest::Monkey(hub.game, 150);
    EXPECT_GE(hub.Record().Coin(), 0);
    EXPECT_TRUE(hub.Record().CheckSkinUnlock(hub.Record().SkinSelectedID()));
  }
}

}  // namespace
}  // namespace nine
