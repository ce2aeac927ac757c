// What is asked of every mode. One row puts a mode through all of it:
//
//   INSTANTIATE_TEST_SUITE_P(TugOfWar, FinishedMode,
//                            testing::Values(ModeRow{.mode = ModeGameType::TugOfWar, .levels = 30}));
#pragma once

#include "modes/support/mode_test.h"

namespace nine {

// The share of the level's clock that is left.
float ClockToSpare();

struct ModeRow {
  ModeGameType mode;
  int levels = 1;        // In its table. With fewer than three, they are not compared.
  bool revives = false;  // When its pilot has lost on purpose.
  // Then every item of config/wheels/MODE.json is played, by the first hero who has it.
  bool hasWheel = false;
  int seeds = 1;  // How many tries the pilot gets at a win, where luck decides.
  // How comfortably a level was won, read when the win screen opens. It must fall as the levels go on.
  float (*ease)() = ClockToSpare;
  bool keepsItem = false;              // It recharges instead of being spent.
  const char* levelTitle = "Level: ";  // Before the level's number on its bar.
};

class FinishedMode : public ModeTest, public testing::WithParamInterface<ModeRow> {
 protected:
  static ModeGameType Mode() { return GetParam().mode; }

  // Tries the allowed seeds in turn, and leaves the game on the win screen.
  bool Wins(Attempt attempt);
  // The same for a level reached by taps: after a loss it goes round again through `enter`.
  bool WinsOnAReplay(const std::function<void()>& enter);
  void PickOnHub();
  void CloseHub();
  // Closes whatever the monkey left open, and comes back if it wandered into another mode.
  void TidyUp();
  void ExpectOneResultToStand();
};

}  // namespace nine
