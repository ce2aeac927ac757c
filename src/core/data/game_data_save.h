// The player's record as it is stored. Read and change it through GameData, which saves every change and
// keeps stored values from indexing outside a table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/mode_game_type.h"

namespace nine {

class RecordFields;

// What the record keeps alike for each mode.
struct ModeProgress {
  int level = 0;  // From 0; screens show it plus one.
  int losses = 0;
  int levelMax = 0;  // The next level whose first start is still to be reported.
  bool unlocked = false;
  bool usedFreeItemSpin = false;  // This and the next are not stored for Marbles, Rope Rescue and Run.
  int itemGameUse = 0;            // An ItemGameType.
};

struct GameDataSave {
  static constexpr int kSkinProgressCount = 24;
  static constexpr int kDecorItemCount = 7;

  GameDataSave();

  // The stored keys, in their stored order.
  void Describe(RecordFields& fields);

  // Fills up, from the defaults, every list that was stored with too few entries.
  void CompleteLists();

  ModeProgress& Of(ModeGameType mode) { return modes.at(size_t(mode)); }
  const ModeProgress& Of(ModeGameType mode) const { return modes.at(size_t(mode)); }

  bool firstOpen = false;
  bool firstPlay = true;
  bool rated = false;
  bool gotFreeGift = false;
  int coin = 0;
  int coinPig = 0;
  int diamond = 0;
  std::string numberIndexPlayer = "456";

  std::array<ModeProgress, kModeCount> modes;
  int levelUnlocked = 0;
  int itemInModeGlass = 0;
  int gameModeSelected = 0;
  int typeCandySelected = 0;
  int countPlayGame = 0;
  bool tutorialTugOfWar = true;
  bool tutorialMarbles = true;
  int skillModeBattleSelected = 0;
  std::vector<int> listSkillModeBattleUnlocked;

  int indexOfDayDaily = 0;
  int dayClamReward = 0;
  float startAngleSpin = 0;
  std::string timeSpinFree = "01-01-2021 01:01:01";
  std::string timeSpin;
  int numberSpin = 0;

  bool muteAll = false;
  bool music = true;
  bool soundFX = true;
  bool vibrate = true;
  float masterVolume = 1;
  float musicVolume = 1;
  float soundFXVolume = 1;

  int skinSelectedID = 0;
  std::vector<int> listSkinUnlocked = {0};
  int indexFlag = 0;
  std::vector<int> listSkinProgress = std::vector<int>(kSkinProgressCount, 0);
  int countCompleteSkinInLevel = 0;
  int previousCountCompleteSkinInLevel = 0;

  int decorItemNum = kDecorItemCount;
  int currentDecorItem = -1;
  std::vector<int> listDecorItemUnlock = std::vector<int>(kDecorItemCount, 0);
  std::vector<int> listDecorItemUnlockMax = std::vector<int>(kDecorItemCount, 1);
  std::vector<int> listDecorPrice = {100, 300, 600, 1000, 2000, 3000, 4000};
  std::vector<std::string> listDecorName = {"Guard",  "Ferris Wheel", "Piggy", "Doll Chair",
                                            "Carpet", "Swing",        "Slide"};
};

}  // namespace nine
