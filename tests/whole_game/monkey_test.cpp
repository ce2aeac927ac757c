// A monkey in every mode and in the hub.
#include "playtest/monkey.h"

#include "core/data/game_config.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/scene_load_manager.h"
#include "core/item_spin/item_wheel.h"
#include "core/level/level_manager.h"
#include "core/level/mode_table.h"
#include "engine/data/assets.h"
#include "framework/ui/canvas_manager.h"
#include "playtest/shortcuts.h"
#include "whole_game/whole_game.h"

namespace nine {
namespace {

using namespace playtest;

// For each seed. Only frames spent in the place under test count.
constexpr float kSecondsInEachPlace = 300;
// The upper end of a draw that leaves it out, so levels run from 0 to 54.
constexpr int kHighestLevel = 55;
// Among them are a very wide window, a tall one and a small one with odd sides.
const Size kWindowSizes[] = {{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768},
                             {640, 360},  {600, 900},   {333, 217}};

// Counts the frames for which something holds.
class Stopwatch final : public Object {
 public:
  // The callback holds this object's address and runs at the end of every frame. The tests declare
  // the watch after the game, so it goes before the driver does.
  Stopwatch(Driver& driver, std::function<bool()> isRunning) {
    driver.frameEnded.Connect(this, [this, isRunning] { frames += isRunning(); });
  }
  // Counts simulated time, by frames, and not how long the machine took.
  float Seconds() const { return float(frames) * kFrameSeconds; }

 private:
  int frames = 0;
};

// Half of these come in the middle of a press.
void MeddleWithWindow(Driver& driver) {
  Generator& dice = driver.Dice();
  const bool isPressing = dice.Chance(0.5f);
  // The press is placed by the old window size, and its release comes after the window has
  // changed.
  if (isPressing) driver.Down(dice.InRect({{0, 0}, WindowSize()}));
  if (dice.Chance(0.5f)) {
    driver.Resize(AnyOf(kWindowSizes, dice));
  } else {
    driver.Focus(false);
    driver.Step(dice.Range(0.f, 1.f));
    driver.Focus(true);
  }
  if (isPressing) driver.Up();
}

// The hub and the two results each take the whole screen, and each leads somewhere else.
bool AreRivalScreensOpen() {
  const auto isRival = [](const std::string& screen) {
    return screen == kWinScreen || screen == kLoseScreen || screen == GlobalUIInfo::SelectModePopup;
  };
  // One rival screen is normal; two at once mean that a change of screen was started twice or not
  // finished.
  return std::ranges::count_if(OpenScreens(), isRival) > 1;
}

void Misbehave(Driver& driver) {
  Monkey(driver, 4);
  if (driver.Dice().Chance(0.2f)) MeddleWithWindow(driver);
  if (driver.Dice().Chance(0.02f)) driver.Picture();  // Seldom: it takes as long as a level.
  // Thrown and not merely expected, so that it ends the loop of the test that called, with the
  // names of the screens in the message.
  if (AreRivalScreensOpen()) throw Failure("open at once: {}", testing::PrintToString(OpenScreens()));
}

void FillPurse(Generator& dice) {
  GameData::I().SetCoin(AnyOf(std::array{0, 900, 50'000}, dice));
  GameData::I().SetDiamond(AnyOf(std::array{0, 3, 200}, dice));
}

// Writes the whole record first and loads the mode last, so that the level starts from these
// values.
void StartAnyLevel(Driver& driver, ModeGameType mode) {
  Generator& dice = driver.Dice();
  GameData& record = GameData::I();
  const int hero = dice.Range(0, GameConfig::kHeroCount);
  // Level 0 is favoured: one draw in five picks it outright and the other range holds it too, so
  // it comes up about 21 times in 100.
  const int level = dice.Chance(0.2f) ? 0 : dice.Range(0, kHighestLevel);
  record.UnlockSkin(hero);
  record.SetSkinSelectedID(hero);
  record.SetUnlocked(mode, true);
  record.SetLevel(mode, level);
  record.SetLevelMax(mode, level);
  // Clears what an earlier round may have left, so that an item in use can only come from the
  // wheel below.
  record.SetItemGameUse(mode, ItemGameType::None);
  FillPurse(dice);
  LoadMode(driver, mode);

  // Not every mode has a wheel. The pieces are asked for only when its file exists and the level
  // has got as far as items.
  const bool hasWheel = Assets().Has(fmt::format("config/wheels/{}.json", NameOf(mode)));
  if (hasWheel && LevelManager::Current()->HasReachedItems() && dice.Chance(0.6f))
    WinItem(driver, AnyOf(WheelPiecesOf(mode, hero), dice).itemInfo.itemGameType);
}

// The hub can lie open over a mode's scene, so the scene's name alone does not mean that the level
// is being played.
bool IsPlaying(ModeGameType mode) {
  return World::Current().SceneName() == InfoOf(mode).scene && !IsHubOpen();
}

// Alone it would never get far into a level, so now and then the pilot takes a turn.
void MonkeyThroughALevel(Driver& driver, ModeGameType mode) {
  Generator& dice = driver.Dice();
  // Drawn once for the whole level: at 0 the monkey is on its own, at 0.6 the pilot flies before
  // most of its turns.
  const float pilotShare = AnyOf(std::array{0.f, 0.2f, 0.6f}, dice);
  for (int turns = dice.Range(5, 40); turns > 0 && IsPlaying(mode); --turns) {
    // The pilot gets no turn while a popup covers the level or a scene is loading; the monkey acts
    // in either case.
    const bool isUncovered = !CanvasManager::IsPopupShown() && !SceneLoadManager::Instance().IsLoading();
    if (isUncovered && dice.Chance(pilotShare)) FlyFor(driver, dice.Range(1.f, 8.f));
    Misbehave(driver);
  }
}

class MonkeyInMode : public testing::TestWithParam<ModeGameType> {};

TEST_P(MonkeyInMode, BreaksNothingAndTheHubStaysInReach) {
  const ModeGameType mode = GetParam();
  for (const uint64_t seed : Seeds()) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    SoundGame game({.seed = seed});
    Driver& driver = game.driver;
    driver.Hub();
    const Stopwatch played(driver, [mode] { return IsPlaying(mode); });
    // Loops until 300 seconds of play have gathered, and the time spent in the hub or on loading
    // comes on top. An exception ends this seed only, and the next one still runs.
    EXPECT_NO_THROW(while (played.Seconds() < kSecondsInEachPlace) {
      StartAnyLevel(driver, mode);
      MonkeyThroughALevel(driver, mode);
      GoToHub(driver);
    });
    LogInfo("Seed {}: {:.0f} s in {}", seed, played.Seconds(), InfoOf(mode).title);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyInMode, testing::ValuesIn(kAllModes),
                         [](const auto& mode) { return std::string(InfoOf(mode.param).scene); });

TEST(MonkeyInHub, BreaksNothingAndTheHubStaysInReach) {
  for (const uint64_t seed : Seeds()) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    SoundGame game({.seed = seed});
    Driver& driver = game.driver;
    Monkey(driver, 10);  // On the splash.
    const Stopwatch played(driver, IsHubOpen);
    EXPECT_NO_THROW(while (played.Seconds() < kSecondsInEachPlace) {
      GoToHub(driver);
      FillPurse(driver.Dice());
      // After 30 turns, or sooner if the monkey leaves the hub, the outer loop walks back and
      // fills the purse anew.
      for (int turns = 0; turns < 30 && IsHubOpen(); ++turns) Misbehave(driver);
    });
    // The last turns may have led anywhere, so the way back is tried once more.
    EXPECT_NO_THROW(GoToHub(driver));
    LogInfo("Seed {}: {:.0f} s in the hub", seed, played.Seconds());
  }
}

// --- What the monkey needs many seeds to find

TEST(BadTiming, ATapOnTheHubButtonThatEndsAfterPlayHasBegunOpensNothing) {
  SoundGame game({.scene = "Empty"});
  LoadMode(game.driver, ModeGameType::ZombieAttack);
  game.driver.Step(3);
  // Two fingers: the first goes down on the hub button, the second starts play, and only then is
  // the first lifted, over a button that must no longer answer.
  game.driver.Down(FindButton("selectModePopup").value(), 1);
  game.driver.Down(WindowSize() / 2.f, 2);
  game.driver.Up(1);
  EXPECT_TRUE(LevelManager::Current()->IsPlayGame());
  EXPECT_FALSE(IsHubOpen());
}

TEST(BadTiming, TheItemWheelMayOpenOnTheWayToAModeThatHasNone) {
  SoundGame game({.scene = "Empty"});
  LoadMode(game.driver, ModeGameType::TugOfWar);
  SceneLoadManager::Instance().LoadMode(ModeGameType::RopeRescue);
  // Pushed before any frame has passed since the load was asked for, so the two overlap. There is
  // no expectation here: the check is the one for errors in the destructor of SoundGame.
  CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup);
  game.driver.Step(2);
}

}  // namespace
}  // namespace nine
