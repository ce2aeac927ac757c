#include "modes/playground/glass_bridge/bridge_glass_game_menu.h"

#include <fmt/core.h>

#include "framework/events/event_dispatcher.h"
#include "modes/playground/glass_bridge/game_glass_gridge_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kBetweenRolls = 0.1f;
constexpr float kPlayButtonLingers = 1;

GameGlassGridgeManager& Manager() { return GameGlassGridgeManager::Instance(); }

}  // namespace

void BridgeGlassGameMenu::Describe(Fields& fields) {
  PlaygroundItemMenu::Describe(fields);
  fields.Required("playButton", playButton);
  fields.Required("playerTurnText", playerTurnText);
  fields.Required("Advice", advice);
  fields.Required("btnLeft", btnLeft);
  fields.Required("btnRight", btnRight);
  fields.Required("LastJump", lastJump);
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
  BindItemSlot();
  playButtonEvent->pressed.Connect(this, &BridgeGlassGameMenu::PlayButtonEventDown);
  uiAnimator->OnEvent("OnplayClick", this, &BridgeGlassGameMenu::OnplayClick);

  for (const EventID result : {EventID::Win, EventID::Lose})
    RegisterListener(this, result, [this] { uiAnimator->SetTrigger("off"); });
  RegisterListener(this, EventID::EndTimeCountdown, [this] {
    isTimeUp = true;
    if (!Manager().IsDecided()) uiAnimator->SetTrigger("time");
  });

  Manager().onPlayerMoveStartDone.Connect(this, &BridgeGlassGameMenu::ActivePlayButton);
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

// Before play the clock waits for the first press, prize or none: run down there, it would break the bridge
// under a queue that nobody had been allowed to start.
void BridgeGlassGameMenu::CarryOnAfterSpin() {
  if (Manager().IsPlayGame()) Manager().ContinueCountdown();
  ActivePlayButton();
}

// --- Play

// The buttons go as soon as the player drops through, not when the fall has ended.
void BridgeGlassGameMenu::OnUpdate() {
  const CharacterGlassBridgeController& player = *Manager().player;
  if (!isTimeUp && !hasFallen && player.IsDead()) {
    hasFallen = true;
    uiAnimator->SetTrigger("fell");
  }
  const bool pastTheLastRow = player.CountJump() >= std::ssize(Manager().listStep);
  lastJump->SetActive(pastTheLastRow && !isTimeUp && !Manager().IsDecided() && !player.IsJumping() &&
                      !Manager().IsUsingItem());
}

void BridgeGlassGameMenu::PlayButtonEventDown() {
  if (Manager().waitToSpinItem || isPlaying) return;
  itemSlot->itemGameButton->SetInteractable(false);
  StartLevel();
}

void BridgeGlassGameMenu::UseItem() {
  if (isPlaying) return Manager().UseItemGame();
  Manager().ItemUsing();
  StartLevel();
}

void BridgeGlassGameMenu::StartLevel() {
  isPlaying = true;
  After(kPlayButtonLingers, [this] { DeactivePlayButton(); });
  LeadIn();
  rolling.Stop();
  ShowTurn(Manager().PlayerTurn());
  // Nobody goes before the first in the queue, so there is nothing to watch.
  if (Manager().PlayerTurn() == 0) advice->SetText("You go first:\ntrust your luck!");
  AddTracking();
}

void BridgeGlassGameMenu::OnplayClick() {
  Manager().StartGame();
  if (Manager().waitToSpinItem) Manager().Countdown()->StopCountdown();  // Opened during the lead-in.
  itemSlot->itemGameButton->SetInteractable(true);
}

void BridgeGlassGameMenu::BtnLeftClick() {
  if (!Manager().IsUsingItem()) Manager().JumpLeft();
}

void BridgeGlassGameMenu::BtnRightClick() {
  if (!Manager().IsUsingItem()) Manager().JumpRight();
}

}  // namespace nine
