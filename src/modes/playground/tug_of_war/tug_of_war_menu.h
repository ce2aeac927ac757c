// The screen over the towers: tap anywhere while the arrow is in the zone.
#pragma once

#include "modes/playground/common/playground_menu.h"
#include "modes/playground/tug_of_war/level_game_tug.h"

namespace nine {

class TugOfWarMenu final : public ComponentSingleton<TugOfWarMenu, PlaygroundItemMenu> {
 public:
  void Describe(Fields& fields) override;

  const TimingBar& Bar() const { return *timingBar; }
  // Whether a tap would be judged now.
  bool AwaitsTap() const;
  float ArrowSpeed() const { return currentSpeedMoveArrow; }
  // Offers the wheel by its button once the team has reached the rope.
  Routine WaitMoveDone();

  bool isPause = false;

 private:
  void OnStart() override;
  void SetupStart();
  void GetGameTugLevelInfo();

  // --- The item wheel

  void ShowPlayButton();
  void HoldForSpin() override { PauseGame(true); }
  void CarryOnAfterSpin() override;
  void UseItem() override;

  // --- Turns

  void PlayButtonClick();
  void StartMatch();
  // They begin once `lead` is over and go on until they are stopped.
  Routine PlayTurns(Routine lead);
  Routine WaitForFirstArrow();
  Routine WaitTimeToNextTurn();
  Routine ChangeSafeArea();
  void CalculateSpeedFillSafeArea();
  Routine ArrowMove();
  void CheckSafeAreaSuccess();
  void StopState() { timingBar->ResetArrow(); }
  void PauseGame(bool paused);
  void EndMatch(std::string_view trigger);

  Ref<Animator> verdict;  // The word over the rope, and the red border of a miss.
  Ref<Node> tapToPlayText;
  Ref<Node> handObject;
  Ref<TimingBar> timingBar;

  LevelGameTugInfo levelInfo;
  Routine turns;
  float currentSpeedMoveArrow = 0;
  int currentTurn = 0;
  int nextTurnInscreaseSpeed = 0;
  bool isArrowMove = false;  // The arrow is out, though it may have been halted.
  bool isTutorial = false;
  bool isOver = false;
  bool isMoveDone = false;  // The team has reached the rope.
};

}  // namespace nine
