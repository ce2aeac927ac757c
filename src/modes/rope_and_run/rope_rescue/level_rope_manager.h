// One attempt at Rope Rescue as the rest of the game sees it: its record, its clock, its takings and its one
// result. It belongs to the scene; what happens on the rope is GameRopeManager's.
#pragma once

#include "core/level/level_manager.h"
#include "modes/rope_and_run/rope_rescue/level_progress_data_rope.h"

namespace nine {

class LevelRopeManager final : public ModeManager<LevelRopeManager, ModeGameType::RopeRescue> {
 public:
  static constexpr int kCrowd = 6;

  TypeLevel Type() const { return levelProgress.typeLevel; }
  bool PlayLevel() const { return IsPlayGame(); }
  bool CheckWin() const { return IsWin(); }
  Routine StartGame();

  void CollectCoin(int value) { coinCollect += value; }
  void CollectDiamond(int value) { diamondCollect += value; }
  int CoinCollect() const override { return coinCollect; }
  int DiamondCollect() const override { return diamondCollect; }

  // Each ends play, and gives false if the level was decided already. The screen waits for ShowResult.
  bool DecideWin();
  bool DecideLoss();
  void ShowResult();

  bool IsOnlyBackdrop() const override;
  void Abandon() override { StopPlaying(); }

  LevelProgress levelProgress;
  int numberPeopleFinish = 1;  // How many must get across.
  int peopleSpaw = kCrowd;     // Alive, with those picked up on the way. After a win, those who got across.
  int numberPeopleInDock = kCrowd;
  int numberPeopleSpawInNode = kCrowd;
  bool addActionCompleted = false;  // The level has connected to the signals below.

  Signal<> onStartGame;
  Signal<> onCompletedLevel;  // The celebration begins.
  Signal<> onZoomCameraCompleted;

 private:
  void SetUpLevel() override;
  void OnStart() override { StartGame(); }
  static void StopPlaying();

  int coinCollect = 0;
  int diamondCollect = 0;
};

}  // namespace nine
