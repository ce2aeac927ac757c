#include "modes/playground/red_green_light/red_green_light_menu.h"

#include "core/flow/global_ui_info.h"
#include "core/level/level_progress.h"
#include "core/level/start_level_ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

namespace nine {
namespace {

RedGreenLightModeManager& Manager() { return RedGreenLightModeManager::Instance(); }

bool TakesPresses() { return Manager().IsCharacterStartMoveDone() && !Manager().waitToSpinItem; }

}  // namespace

void RedGreenLightMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("uiAnimator", uiAnimator);
  fields.Required("playButtonEvent", playButtonEvent);
  fields.Required("tapToPlayText", tapToPlayText);
  fields.Required("noticeFill", noticeFill);
  fields.Required("itemSlot", itemSlot);
}

void RedGreenLightMenu::OnStart() {
  playButtonEvent->pressed.Connect(this, &RedGreenLightMenu::PlayButtonEventDown);
  playButtonEvent->released.Connect(this, &RedGreenLightMenu::PlayButtonEventUp);
  itemSlot->itemGameButton->OnClick(this, &RedGreenLightMenu::ItemGameButtonClick);
  itemSlot->openSpinSkillButton->OnClick(this, &RedGreenLightMenu::OpenSpinSkillButton);

  Manager().onPlayerMoveStartDone.Connect(this, &RedGreenLightMenu::ShowSkillSpin);
  Manager().actionSpinItemCompleted.Connect(this, &RedGreenLightMenu::ActionSpinItemCompleted);
  Manager().actionNotSpinItem.Connect(this, &RedGreenLightMenu::NotSpinItem);

  RegisterListener(this, EventID::RGLNotice, &RedGreenLightMenu::SetNoticeFillImage);
  RegisterListener(this, EventID::RemoveNotice, &RedGreenLightMenu::RemoveNotice);
  RegisterListener(this, EventID::EndTimeCountdown, &RedGreenLightMenu::HideNotice);
}

// --- Before play

void RedGreenLightMenu::ShowSkillSpin() {
  if (Manager().startShowSpinSkill) return OpenSpinSkillButton();
  itemSlot->ShowItem(Manager().CurrentItemGame());
  InviteFirstPress();
}

void RedGreenLightMenu::OpenSpinSkillButton() {
  Manager().waitToSpinItem = true;
  CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup);
}

void RedGreenLightMenu::NotSpinItem() {
  itemSlot->ShowSpinButton();
  InviteFirstPress();
}

Routine RedGreenLightMenu::ActionSpinItemCompleted(ItemGameType item) {
  co_await itemSlot->FlyItemButton(item);
  Manager().waitToSpinItem = false;
  InviteFirstPress();
}

void RedGreenLightMenu::InviteFirstPress() {
  tapToPlayText->SetActive(true);
  playButtonEvent->node->SetActive(true);
}

// --- Play

void RedGreenLightMenu::PlayButtonEventDown() {
  if (!TakesPresses()) return;
  Manager().SetPlayerMove(true);
  if (!isPlay) StartLevel(true);
}

void RedGreenLightMenu::PlayButtonEventUp() {
  if (TakesPresses() && isPlay) Manager().SetPlayerMove(false);
}

void RedGreenLightMenu::ItemGameButtonClick() {
  if (Manager().IsDecided()) return;  // The item is kept for after a revive.
  Shot("UseItem");
  if (!isPlay) StartLevel(false);
  Manager().UseItemGame();
  itemSlot->HideItem();
}

void RedGreenLightMenu::StartLevel(bool startMove) {
  isPlay = true;
  tapToPlayText->SetActive(false);
  itemSlot->ShowSpinButton(false);
  uiAnimator->SetTrigger("play");
  StartLevelUI::Instance().PlayGame();
  Manager().PlayGame(startMove);
  ReportLevelStart(Manager().Mode());
}

void RedGreenLightMenu::SetNoticeFillImage(float time) {
  noticeFill->FillTo(1, time).Linear().OnComplete(this, [this] { uiAnimator->SetTrigger("red"); });
}

void RedGreenLightMenu::RemoveNotice() {
  noticeFill->KillTweens();
  noticeFill->SetFill(0);
  uiAnimator->SetTrigger("green");
}

// Time may run out in the middle of a song, and the sign must not go on saying "run".
void RedGreenLightMenu::HideNotice() {
  noticeFill->KillTweens();
  uiAnimator->SetTrigger("over");
}

}  // namespace nine
