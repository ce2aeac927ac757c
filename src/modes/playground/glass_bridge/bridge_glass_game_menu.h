// The screen over the bridge: a tap starts the level, and two buttons jump left and right.
#pragma once

#include "modes/playground/common/playground_menu.h"

namespace nine {

class BridgeGlassGameMenu final : public PlaygroundItemMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SetupStart();

  // --- Before play

  Routine RandomPlayerTurn();
  void ShowTurn(int turn);
  void ActivePlayButton();
  void DeactivePlayButton() { playButton->SetActive(false); }
  void CarryOnAfterSpin() override;

  // --- Play

  void PlayButtonEventDown();
  void UseItem() override;
  void StartLevel();
  void OnplayClick();
  void ShowUIplay() { uiAnimator->SetTrigger("showbtn"); }
  void BtnLeftClick();
  void BtnRightClick();

  Ref<Node> playButton;
  Ref<Label> playerTurnText;
  Ref<Label> advice;
  Ref<Button> btnLeft;
  Ref<Button> btnRight;
  Ref<Node> lastJump;

  bool isPlaying = false;
  bool isTimeUp = false;
  bool hasFallen = false;
  Routine rolling;
};

}  // namespace nine
