/*
 * Turns presses on the field into orders for the mode manager and shows the state of the song.
 * Once the runners have walked in, the player is offered the wheel or invited to press; the first
 * press or the first use of the item then starts the level through StartLevel. From there on the
 * notice events drive the green bar and the sign. isPlay marks whether the level has been started
 * from here.
 */
#include "modes/playground/red_green_light/red_green_light_menu.h"

#include "core/flow/global_ui_info.h"
#include "core/item_spin/spin_item_game_popup.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

namespace nine {
namespace {

RedGreenLightModeManager& Manager() { return RedGreenLightModeManager::Instance(); }

// Presses count neither during the walk-in nor while the manager is waiting for the wheel.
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
  // With a wheel pending the invitation is left to CarryOnAfterSpin.
  if (!Manager().waitToSpinItem) InviteFirstPress();
}

void RedGreenLightMenu::CarryOnAfterSpin() {
  // The wheel can also be opened during the race, when there is nothing left to invite the player
  // to.
  if (!isPlay) InviteFirstPress();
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
  // The level has to start first, because UseItemGame does nothing outside play. Passing false
  // lets the runner move without setting it off.
  if (!isPlay) StartLevel(false);
  Manager().UseItemGame();
}

void RedGreenLightMenu::StartLevel(bool startMove) {
  isPlay = true;
  tapToPlayText->SetActive(false);
  LeadIn();
  Manager().PlayGame(startMove);
  AddTracking();
}

void RedGreenLightMenu::SetNoticeFillImage(float time) {
  // The bar fills evenly over the given time, and the sign turns red at the moment it is full.
  noticeFill->FillTo(1, time).Linear().OnComplete(this, [this] { uiAnimator->SetTrigger("red"); });
}

void RedGreenLightMenu::RemoveNotice() {
  // Stopped before the reset, or a fill still under way would go on raising the bar during the
  // next song.
  noticeFill->KillTweens();
  noticeFill->SetFill(0);
  uiAnimator->SetTrigger("green");
}

// Time may run out in the middle of a song, and the sign must not go on saying "run". A player still in the
// race is told why everyone is about to fall, and is not left at a wheel that was opened during it.
void RedGreenLightMenu::HideNotice() {
  if (const Ref<BaseUIMenu> wheel = CanvasManager::IsSpecificUIShown(GlobalUIInfo::SpinItemGamePopup))
    wheel->node->Get<SpinItemGamePopup>()->Withdraw();
  noticeFill->KillTweens();
  uiAnimator->SetTrigger(Manager().IsDecided() ? "over" : "time");
}

}  // namespace nine
