// The screen over the field: hold anywhere to run, and watch the green bar fill as the song runs out.
#pragma once

#include "core/item_spin/item_slot.h"
#include "engine/animator/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class RedGreenLightMenu final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { playButtonEvent->node->SetActive(false); }
  void OnStart() override;

  // --- Before play

  void ShowSkillSpin();
  void OpenSpinSkillButton();
  void NotSpinItem();
  Routine ActionSpinItemCompleted(ItemGameType item);
  void InviteFirstPress();

  // --- Play

  void PlayButtonEventDown();
  void PlayButtonEventUp();
  void ItemGameButtonClick();
  void StartLevel(bool startMove);
  void SetNoticeFillImage(float time);
  void RemoveNotice();
  void HideNotice();

  Ref<Animator> uiAnimator;
  Ref<TouchArea> playButtonEvent;
  Ref<Node> tapToPlayText;
  Ref<Image> noticeFill;
  Ref<ItemSlot> itemSlot;

  bool isPlay = false;
};

}  // namespace nine
