// The screen over the bridge: a tap starts the level, and two buttons jump left and right.
#pragma once

#include "core/item_spin/item_slot.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class BridgeGlassGameMenu final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void SetupStart();

  // --- Before play

  Routine RandomPlayerTurn();
  void ShowTurn(int turn);
  void ActivePlayButton();
  void DeactivePlayButton() { playButton->SetActive(false); }

  // --- The wheel, which may also be opened during play

  void ShowSkillSpin();
  void OpenSpinSkillButton();
  void NotSpinItem();
  Routine ActionSpinItemCompleted(ItemGameType item);

  // --- Play

  void PlayButtonEventDown();
  void ItemGameButtonClick();
  void StartLevel();
  void OnplayClick();
  void ShowUIplay() { uiAnimator->SetTrigger("showbtn"); }
  void BtnLeftClick();
  void BtnRightClick();

  Ref<Animator> uiAnimator;
  Ref<Node> playButton;
  Ref<TouchArea> playButtonEvent;
  Ref<Label> playerTurnText;
  Ref<Button> btnLeft;
  Ref<Button> btnRight;
  Ref<ItemSlot> itemSlot;

  bool isPlaying = false;
  Routine rolling;
};

}  // namespace nine
