#include "modes/playground/glass_bridge/bridge_glass_game_menu.h"

#include <fmt/core.h>

#include "core/flow/global_ui_info.h"
#include "core/level/level_progress.h"
#include "core/level/start_level_ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/glass_bridge/game_glass_gridge_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kBetweenRolls = 0.1f;
constexpr float kPlayButtonLingers = 1;

GameGlassGridgeManager& Manager() { return GameGlassGridgeManager::Instance(); }

}  // namespace

void BridgeGlassGameMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("uiAnimator", uiAnimator);
  fields.Required("playButton", playButton);
  fields.Required("playButtonEvent", playButtonEvent);
  fields.Required("playerTurnText", playerTurnText);
  fields.Required("btnLeft", btnLeft);
  fields.Required("btnRight", btnRight);
  fields.Required("itemSlot", itemSlot);
}

void BridgeGlassGameMenu::OnStart() {
  DeactivePlayButton();
  SetupStart();
  rolling = RandomPlayerTurn();
  ShowSkillSpin();
}

void BridgeGlassGameMenu::SetupStart() {
  btnLeft->OnClick(this, &BridgeGlassGameMenu::BtnLeftClick);
  btnRight->OnClick(this, &BridgeGlassGameMenu::BtnRightClick);
  itemSlot->openSpinSkillButton->OnClick(this, &BridgeGlassGameMenu::OpenSpinSkillButton);
  itemSlot->itemGameButton->OnClick(this, &BridgeGlassGameMenu::ItemGameButtonClick);
  playButtonEvent->pressed.Connect(this, &BridgeGlassGameMenu::PlayButtonEventDown);
  uiAnimator->OnEvent("OnplayClick", this, &BridgeGlassGameMenu::OnplayClick);

  for (const EventID result : {EventID::Win, EventID::Lose})
    RegisterListener(this, result, [this] { uiAnimator->SetTrigger("off"); });

  Manager().onPlayerMoveStartDone.Connect(this, &BridgeGlassGameMenu::ActivePlayButton);
  Manager().actionSpinItemCompleted.Connect(this, &BridgeGlassGameMenu::ActionSpinItemCompleted);
  Manager().actionNotSpinItem.Connect(this, &BridgeGlassGameMenu::NotSpinItem);
  Manager().actionShowUI.Connect(this, &BridgeGlassGameMenu::ShowUIplay);
}

// --- Before play

Routine BridgeGlassGameMenu::RandomPlayerTurn() {
  Generator dice;  // Only for show, so how long the player dawdles does not change the game.
  while (true) {
    ShowTurn(dice.Range(0, Manager().TotalPlayer()));
    co_await Seconds(kBetweenRolls);
  }
}

void BridgeGlassGameMenu::ShowTurn(int turn) {
  playerTurnText->SetText(fmt::format("Your Turn: {0}", turn + 1));
}

void BridgeGlassGameMenu::ActivePlayButton() {
  if (!Manager().waitToSpinItem && !Manager().IsDecided() && !isPlaying) playButton->SetActive(true);
}

// --- The wheel

void BridgeGlassGameMenu::ShowSkillSpin() {
  if (Manager().startShowSpinSkill) return OpenSpinSkillButton();
  itemSlot->ShowItem(Manager().CurrentItemGame());
}

void BridgeGlassGameMenu::OpenSpinSkillButton() {
  Manager().Countdown()->StopCountdown();
  Manager().waitToSpinItem = true;
  CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup);
}

void BridgeGlassGameMenu::NotSpinItem() {
  itemSlot->ShowSpinButton();
  if (Manager().IsPlayGame()) Manager().ContinueCountdown();
  ActivePlayButton();
}

Routine BridgeGlassGameMenu::ActionSpinItemCompleted(ItemGameType item) {
  co_await itemSlot->FlyItemButton(item);
  Manager().ContinueCountdown();
  Manager().waitToSpinItem = false;
  ActivePlayButton();
}

// --- Play

void BridgeGlassGameMenu::PlayButtonEventDown() {
  if (Manager().waitToSpinItem || isPlaying) return;
  itemSlot->itemGameButton->SetInteractable(false);
  StartLevel();
}

void BridgeGlassGameMenu::ItemGameButtonClick() {
  if (isPlaying) {
    Manager().UseItemGame();
  } else {
    Manager().ItemUsing();
    StartLevel();
  }
  Shot("UseItem");
  itemSlot->HideItem();
}

void BridgeGlassGameMenu::StartLevel() {
  isPlaying = true;
  After(kPlayButtonLingers, [this] { DeactivePlayButton(); });
  StartLevelUI::Instance().PlayGame();
  uiAnimator->SetTrigger("play");
  rolling.Stop();
  ShowTurn(Manager().PlayerTurn());
  ReportLevelStart(Manager().Mode());
}

void BridgeGlassGameMenu::OnplayClick() {
  Manager().StartGame();
  itemSlot->itemGameButton->SetInteractable(true);
}

void BridgeGlassGameMenu::BtnLeftClick() {
  if (!Manager().IsUsingItem()) Manager().JumpLeft();
}

void BridgeGlassGameMenu::BtnRightClick() {
  if (!Manager().IsUsingItem()) Manager().JumpRight();
}

}  // namespace nine
