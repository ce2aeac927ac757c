#include "modes/playground/red_green_light/red_green_light_menu.h"

#include "framework/events/event_dispatcher.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

namespace nine {
namespace {

RedGreenLightModeManager& Manager() { return RedGreenLightModeManager::Instance(); }

bool TakesPresses() { return Manager().IsCharacterStartMoveDone() && !Manager().waitToSpinItem; }

}  // namespace

void RedGreenLightMenu::Describe(Fields& fields) {
  PlaygroundItemMenu::Describe(fields);
  fields.Required("tapToPlayText", tapToPlayText);
  fields.Required("noticeFill", noticeFill);
}

void RedGreenLightMenu::OnStart() {
  playButtonEvent->pressed.Connect(this, &RedGreenLightMenu::PlayButtonEventDown);
  playButtonEvent->released.Connect(this, &RedGreenLightMenu::PlayButtonEventUp);
  BindItemSlot();

  Manager().onPlayerMoveStartDone.Connect(this, &RedGreenLightMenu::OnWalkedIn);

  RegisterListener(this, EventID::RGLNotice, &RedGreenLightMenu::SetNoticeFillImage);
  RegisterListener(this, EventID::RemoveNotice, &RedGreenLightMenu::RemoveNotice);
  RegisterListener(this, EventID::EndTimeCountdown, &RedGreenLightMenu::HideNotice);
}

// --- Before play

void RedGreenLightMenu::OnWalkedIn() {
  ShowSkillSpin();
  if (!Manager().waitToSpinItem) InviteFirstPress();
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

void RedGreenLightMenu::UseItem() {
  if (!isPlay) StartLevel(false);
  Manager().UseItemGame();
}

void RedGreenLightMenu::StartLevel(bool startMove) {
  isPlay = true;
  tapToPlayText->SetActive(false);
  itemSlot->ShowSpinButton(false);
  LeadIn();
  Manager().PlayGame(startMove);
  AddTracking();
}

void RedGreenLightMenu::SetNoticeFillImage(float time) {
  noticeFill->FillTo(1, time).Linear().OnComplete(this, [this] { uiAnimator->SetTrigger("red"); });
}

void RedGreenLightMenu::RemoveNotice() {
  noticeFill->KillTweens();
  noticeFill->SetFill(0);
  uiAnimator->SetTrigger("green");
}

// Time may run out in the middle of a song, and the sign must not go on saying "run". A player still in the
// race is told why everyone is about to fall.
void RedGreenLightMenu::HideNotice() {
  noticeFill->KillTweens();
  uiAnimator->SetTrigger(Manager().IsDecided() ? "over" : "time");
}

}  // namespace nine
