// The screen over the towers: tap anywhere while the arrow is in the zone.
#pragma once

#include "core/item_spin/item_slot.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/base_ui_menu.h"
#include "modes/playground/tug_of_war/level_game_tug.h"

namespace nine {

class TugOfWarMenu final : public SingletonUI<TugOfWarMenu> {
 public:
  void Describe(Fields& fields) override;

  const TimingBar& Bar() const { return *timingBar; }
  // Whether a tap would be judged now.
  bool AwaitsTap() const;
  float ArrowSpeed() const { return currentSpeedMoveArrow; }

  bool isPause = false;

 private:
  void OnStart() override;
  void SetupStart();

  // --- The item wheel

  void ShowSkillSpin();
  void OpenSpinSkillButton();
  void NotSpinItem();
  Routine ActionSpinItemCompleted(ItemGameType item);
  void CarryOnAfterSpin();
  void ItemGameButtonClick();

  // --- Turns

  void PlayButtonClick();
  void StartMatch();
  // They begin once `lead` is over and go on until they are stopped.
  Routine PlayTurns(Routine lead);
  Routine WaitForFirstArrow();
  Routine ChangeSafeArea();
  void CalculateSpeedFillSafeArea();
  Routine ArrowMove();
  void CheckSafeAreaSuccess();
  void PauseGame(bool paused);
  void EndMatch(std::string_view trigger);

  Ref<Animator> uiAnimator;
  Ref<Animator> verdict;  // The word over the rope, and the red border of a miss.
  Ref<TouchArea> playButtonEvent;
  Ref<Node> tapToPlayText;
  Ref<Node> handObject;
  Ref<TimingBar> timingBar;
  Ref<ItemSlot> itemSlot;

  LevelGameTugInfo levelInfo;
  Routine turns;
  float currentSpeedMoveArrow = 0;
  int currentTurn = 0;
  int nextTurnInscreaseSpeed = 0;
  bool isArrowMove = false;  // The arrow is out, though it may have been halted.
  bool isTutorial = false;
  bool isOver = false;
};

}  // namespace nine
