// The screen over the garden: the joystick, the skill's button, and the bar that fills as a wave is cleared.
#pragma once

#include <vector>

#include "core/item_spin/item_slot.h"
#include "core/widgets/clock_text.h"
#include "core/widgets/cooldown_dial.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

struct WaveProgress;

class ZombieMenu final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

  // The mode runs no clock, so its clock stays hidden; this is for a day that is given one.
  void ChangeTextTimeCountdownGamePlay(int seconds) {
    timeCountdownGamePlayText->ChangeTextTimeCountdownGamePlay(seconds);
  }

 private:
  void OnCreate() override;
  void OnEnable() override { playContent->SetActive(false); }

  // --- Before play

  Routine ShowSkillSpin();
  void OpenSpinSkillButton();
  void NotSpinItem();
  void ActionSpinItemCompleted(ItemGameType item);

  // --- Play

  void PlayButtonClick();
  void SkillButtonClick();
  void StartCountdownSkill(float seconds) { skillCooldown->StartCountdown(seconds); }
  void UpdateWaveProgress(const WaveProgress& wave);

  Ref<Animator> uiAnimator;
  Ref<TouchArea> playButtonEvent;
  Ref<Node> playContent;
  Ref<ItemSlot> itemSlot;
  Ref<CooldownDial> skillCooldown;
  Ref<Image> waveProgressImgValue;
  Ref<Label> waveProgressText;
  Ref<Image> waveProgressImgBoss;
  Ref<ClockText> timeCountdownGamePlayText;
  std::vector<Sprite> imgBossSprite;

  bool isPlay = false;
  bool firstTimeShow = false;
};

}  // namespace nine
