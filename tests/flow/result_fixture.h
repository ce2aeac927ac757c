// A game that stands in a level with no rules, of whichever mode a test wants, ready to be won or lost.
#pragma once

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/level/level_manager.h"
#include "core/level/mode_table.h"
#include "engine/data/assets.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/survey.h"
#include "playtest/adverts.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace nine {

// Reports whatever its public fields hold at the moment of asking, so a test can change its mind
// in the middle of a run, for example to withdraw a revive.
class StandInLevel final : public LevelManager {
 public:
  // Takes its mode from the saved data, which must therefore be set before the scene is loaded.
  StandInLevel() : LevelManager(GameData::I().GameMode()) {}

  using LevelManager::DeclareLoss;
  using LevelManager::DeclareWin;

  int CoinCollect() const override { return coins; }
  int DiamondCollect() const override { return diamonds; }
  std::optional<Rank> PlayerRank() const override { return rank; }
  bool CanRevive() const override { return canRevive; }

  int coins = 0;
  int diamonds = 1;
  std::optional<Rank> rank;
  bool canRevive = false;

 private:
  // Level() finds the level through LevelManager::Current(), which this call sets.
  void OnCreate() override { BecomeCurrent(); }
};

struct ResultGame {
  // The order matters: the scene file is supplied and the mode set before the load that uses them,
  // and the counter is connected after it, so that `reloads` leaves out the first load.
  explicit ResultGame(ModeGameType mode, std::string dataFolder = "", platform::FileSystem* files = nullptr)
      : game({.scene = "", .dataFolder = std::move(dataFolder), .files = files, .prepare = Prepare}) {
    const std::string scene(InfoOf(mode).scene);
    Assets().Supply("scenes/" + scene + ".json",
                    R"({"components": {"Camera": {}, "StandInLevel": {}, "LevelClock": {}}})");
    GameData::I().SetGameMode(mode);
    World::Current().LoadSceneNow(scene);
    World::Current().sceneLoaded.Connect(&game, [this] { ++reloads; });
    game.Step(1);  // For the adverts to load.
  }

  // Runs while `game` still exists, so every test that uses this also fails on a logged error or a
  // missing asset.
  ~ResultGame() {
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    EXPECT_THAT(game.Missing(), testing::IsEmpty());
  }

  static void Prepare(World&) {
    PerRun<Registry>().Add<StandInLevel>();
    // Bare popups without buttons: they stay open until the test takes them away.
    for (const std::string popup : {"DailyRewardPopup", "NewSkinPopup"}) {
      Assets().Supply("prefabs/ui/Popup/" + popup + ".json",
                      R"({"components": {"BaseUIMenu": {"UILayer": "Popup"}}})");
    }
  }

  // Looked up on each call because a reload replaces the level. The cast holds only while a
  // StandInLevel is current.
  static StandInLevel& Level() { return static_cast<StandInLevel&>(*LevelManager::Current()); }
  // Finds hidden nodes too, but the name must exist, as the result is dereferenced unchecked.
  static Node& Find(std::string_view name) { return *World::Current().Scene().FindBelow(name); }
  static bool Shows(std::string_view name) { return Find(name).IsActiveInTree(); }

  // Clicks them all within one frame, before any cover can come between.
  static void ClickTogether(std::initializer_list<std::string_view> buttons) {
    // Emitting skips the pointer, so hidden or covered buttons fire as well.
    for (const std::string_view name : buttons) Find(name).Get<Button>()->clicked.Emit();
  }

  // Long enough for the screen to spring open.
  void Win() { Level().DeclareWin(0), game.Step(0.5f); }
  // The half second counts towards any delay or countdown that the lose screen runs.
  void Lose() { Level().DeclareLoss(0), game.Step(0.5f); }

  playtest::Driver game;
  int reloads = 0;
};

}  // namespace nine
