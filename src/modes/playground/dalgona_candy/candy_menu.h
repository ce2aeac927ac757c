// The screen over the stall: the hints, the gauge that fills while the needle is off the line, and the bar on
// which each piece is broken.
#pragma once

#include "modes/playground/common/playground_menu.h"
#include "modes/playground/common/timing_bar.h"

namespace nine {

class CandyMenu final : public PlaygroundItemMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void GetLevelData();
  void ListenToManager();

  // --- The play area

  void PlayButtonEventDown();
  void PlayButtonEventUp();
  void StartLevel();
  void StopAtResult();
  void Revive();

  // --- Tracing

  void GameplayStateMoveNeedle();
  void ShowTheWay();
  void FailProgressWrong();
  void SetFillAmountFailProgress(float value) { fillFailImage->SetFill(value); }
  void SetFillAmountFailProgressRevive(float value);
  void SetWarning(bool active) { warningObject->SetActive(active); }
  void GameplayChangeNowStateBreakApart();

  // --- Breaking

  void GameplayStateBreakApart();
  void MoveLine();
  void CheckZoneSuccess();
  void CheckZoneSuccessDone() { PlayButtonEventUp(); }
  void SetNextBreakApart();
  void ChangeSizeSafeArea();
  void SetSpeedLine();

  // --- Items

  void ShowSkillSpin() override;
  void HoldForSpin() override { justOpenSpinSkill = true; }
  void CarryOnAfterSpin() override;
  void UseItem() override;
  void TongueItemButtonClick();

  Ref<Node> controls;  // All that a cut-scene hides.
  Ref<Node> tapToPlayText;
  Ref<Node> handSkeleton;
  Ref<Node> dragHint;  // Drags along its own x axis.
  Ref<Node> dragHand;
  Ref<Node> warningObject;
  Ref<Node> failProgressRect;
  Ref<Image> fillFailImage;
  Ref<Node> playContent;
  Ref<TimingBar> timingBar;

  int currentTurn = 0;  // The piece being broken.
  int nextTurnChangeSpeed = 0;
  float currentLineSpeed = 0;
  bool isPlayPointDown = false;
  bool isCanClickPlay = true;
  bool justOpenSpinSkill = false;  // The wheel has been opened by its button, which stops the clock.
  bool wayAfterSpin = false;       // The hand that shows the way waits for the wheel to go.
};

}  // namespace nine
