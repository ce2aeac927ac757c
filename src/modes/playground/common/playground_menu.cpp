/*
 * Carries the item wheel's round trip for the playground screens. Opening the wheel pauses the
 * level and pushes the popup; the answer comes back through one of two LevelManager signals, and
 * both handlers end in CarryOnAfterSpin, where the mode takes over. BindItemSlot has to run first,
 * since it connects the buttons and both signals.
 */
#include "modes/playground/common/playground_menu.h"

#include "core/flow/global_ui_info.h"
#include "core/level/level_manager.h"
#include "core/level/level_progress.h"
#include "core/level/start_level_ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/canvas_manager.h"

namespace nine {
namespace {

// Looked up at each call and dereferenced at once, so a level must be current whenever these menus
// act.
LevelManager& Manager() { return *LevelManager::Current(); }

}  // namespace

// --- The first press

void PlaygroundMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("uiAnimator", uiAnimator);
  fields.Required("playButtonEvent", playButtonEvent);
}

void PlaygroundMenu::LeadIn() {
  uiAnimator->SetTrigger("play");
  StartLevelUI::Instance().PlayGame();
}

void PlaygroundMenu::AddTracking() { ReportLevelStart(Manager().Mode()); }

// --- Items

void PlaygroundItemMenu::Describe(Fields& fields) {
  PlaygroundMenu::Describe(fields);
  fields.Required("itemSlot", itemSlot);
}

void PlaygroundItemMenu::BindItemSlot() {
  itemSlot->openSpinSkillButton->OnClick(this, &PlaygroundItemMenu::OpenSpinSkillButton);
  itemSlot->itemGameButton->OnClick(this, &PlaygroundItemMenu::ItemGameButtonClick);
  Manager().actionNotSpinItem.Connect(this, &PlaygroundItemMenu::NotSpinItem);
  Manager().actionSpinItemCompleted.Connect(this, &PlaygroundItemMenu::ActionSpinItemCompleted);
}

void PlaygroundItemMenu::ShowSkillSpin() {
  if (Manager().startShowSpinSkill) return OpenSpinSkillButton();
  itemSlot->ShowItem(Manager().CurrentItemGame());
}

void PlaygroundItemMenu::OpenSpinSkillButton() {
  if (Manager().IsDecided()) return;
  if (StopsClockForSpin()) Manager().Countdown()->StopCountdown();
  Manager().waitToSpinItem = true;
  HoldForSpin();
  CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup);
}

void PlaygroundItemMenu::NotSpinItem() {
  // The wheel is offered again after being declined, but only while the level is undecided.
  itemSlot->ShowSpinButton(!Manager().IsDecided());
  CarryOnAfterSpin();
}

Routine PlaygroundItemMenu::ActionSpinItemCompleted(ItemGameType item) {
  // waitToSpinItem stays set during the flight, so the mode carries on only once the prize is in
  // the slot.
  co_await itemSlot->FlyItemButton(item);
  Manager().waitToSpinItem = false;
  CarryOnAfterSpin();
}

void PlaygroundItemMenu::ItemGameButtonClick() {
  if (Manager().IsDecided()) return;  // The item is kept for after a revive.
  Shot("UseItem");
  itemSlot->HideItem();
  UseItem();
}

}  // namespace nine
