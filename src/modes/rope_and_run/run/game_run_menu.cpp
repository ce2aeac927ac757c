/*
 * Links the menu's touch area and animations to the race. The first press starts the level and
 * later ones go to the runner, while the win, loss and revive events drive the animator triggers
 * and the start hints.
 */
#include "modes/rope_and_run/run/game_run_menu.h"

#include "core/level/level_progress.h"
#include "core/level/start_level_ui.h"
#include "framework/events/event_dispatcher.h"
#include "modes/rope_and_run/run/character_run_controller.h"
#include "modes/rope_and_run/run/game_run_manager.h"

namespace nine {

void GameRunMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("uiAnimator", uiAnimator);
  fields.Required("playButtonEvent", playButtonEvent);
}

void GameRunMenu::OnStart() {
  playButtonEvent->pressed.Connect(this, &GameRunMenu::PlayButtonClick);
  RegisterListener(this, EventID::Win, [this] { uiAnimator->SetTrigger("off"); });
  RegisterListener(this, EventID::Lose, [this] { ShowLoss("off"); });
  RegisterListener(this, EventID::EndTimeCountdown, [this] { ShowLoss("time"); });
  RegisterListener(this, EventID::PlayerRevive, [this] { ShowHints(true); });
}

void GameRunMenu::ShowHints(bool shown) {
  for (const Ref<Node>& hint : playButtonEvent->node->Children()) hint->SetActive(shown);
}

void GameRunMenu::PlayButtonClick() {
  ShowHints(false);
  // Later presses end here. SetOffAgain() ignores them unless the runner is waiting after a
  // revive.
  if (std::exchange(isPlayGame, true)) {
    if (CharacterRunController::Exists()) CharacterRunController::Instance().SetOffAgain();
    return;
  }
  uiAnimator->SetTrigger("play");
  StartLevelUI::Instance().PlayGame();
  if (!GameRunManager::Exists()) return;
  GameRunManager::Instance().PlayGame();
  ReportLevelStart(ModeGameType::RunRun);
}

void GameRunMenu::ShowLoss(std::string_view trigger) {
  // When time runs out, EndTimeCountdown comes before Lose, so "time" is set and "off" is dropped.
  // A revive does not reset isLose.
  if (!std::exchange(isLose, true)) uiAnimator->SetTrigger(trigger);
}

}  // namespace nine
