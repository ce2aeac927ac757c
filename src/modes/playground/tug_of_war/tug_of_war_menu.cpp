#include "modes/playground/tug_of_war/tug_of_war_menu.h"

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/level/level_progress.h"
#include "core/level/start_level_ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/tug_of_war/tug_of_war_manager.h"

namespace nine {
namespace {

constexpr float kFirstArrowDelay = 1;
constexpr float kZoneMargin = 20;
constexpr float kSpeedThatIsEnough = 600;  // The last increase may overshoot it.

// The bar steps back while an item has the stage.
constexpr float kPausedOpacity = 0.2f;
constexpr float kFadeSeconds = 0.2f;

TugOfWarManager& Manager() { return TugOfWarManager::Instance(); }

}  // namespace

void TugOfWarMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("uiAnimator", uiAnimator);
  fields.Required("verdict", verdict);
  fields.Required("playButtonEvent", playButtonEvent);
  fields.Required("tapToPlayText", tapToPlayText);
  fields.Required("handObject", handObject);
  fields.Required("timingBar", timingBar);
  fields.Required("itemSlot", itemSlot);
}

void TugOfWarMenu::OnStart() {
  SetupStart();
  playButtonEvent->pressed.Connect(this, &TugOfWarMenu::PlayButtonClick);
  itemSlot->openSpinSkillButton->OnClick(this, &TugOfWarMenu::OpenSpinSkillButton);
  itemSlot->itemGameButton->OnClick(this, &TugOfWarMenu::ItemGameButtonClick);

  Manager().onPlayerMoveStartDone.Connect(this, &TugOfWarMenu::ShowSkillSpin);
  Manager().actionNotSpinItem.Connect(this, &TugOfWarMenu::NotSpinItem);
  Manager().actionSpinItemCompleted.Connect(this, &TugOfWarMenu::ActionSpinItemCompleted);
  Manager().actionPause.Connect(this, &TugOfWarMenu::PauseGame);

  RegisterListener(this, EventID::Win, [this] { EndMatch("off"); });
  RegisterListener(this, EventID::Lose, [this] { EndMatch("off"); });
  RegisterListener(this, EventID::EndTimeCountdown, [this] { EndMatch("time"); });
}

void TugOfWarMenu::SetupStart() {
  levelInfo = Manager().currentLevelGameTugInfo;
  currentSpeedMoveArrow = levelInfo.speedMoveArrow;
  nextTurnInscreaseSpeed = levelInfo.turnValueToInscreaseSpeedArrow;
  CalculateSpeedFillSafeArea();
}

// --- The item wheel

void TugOfWarMenu::ShowSkillSpin() {
  if (Manager().startShowSpinSkill) return OpenSpinSkillButton();
  itemSlot->ShowItem(Manager().CurrentItemGame());
  playButtonEvent->node->SetActive(true);
}

void TugOfWarMenu::OpenSpinSkillButton() {
  if (isOver) return;
  PauseGame(true);
  Manager().Countdown()->StopCountdown();
  Manager().waitToSpinItem = true;
  CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup);
}

void TugOfWarMenu::NotSpinItem() {
  itemSlot->ShowSpinButton();
  CarryOnAfterSpin();
}

Routine TugOfWarMenu::ActionSpinItemCompleted(ItemGameType item) {
  Manager().waitToSpinItem = false;
  co_await itemSlot->FlyItemButton(item);
  CarryOnAfterSpin();
}

void TugOfWarMenu::CarryOnAfterSpin() {
  PauseGame(false);
  if (Manager().IsPlayGame()) Manager().Countdown()->ContinueCountdown();
  playButtonEvent->node->SetActive(true);
}

void TugOfWarMenu::ItemGameButtonClick() {
  if (isOver) return;
  Shot("UseItem");
  if (!Manager().IsPlayGame()) StartMatch();
  itemSlot->HideItem();
  Manager().UseItemGame();
}

// --- Turns

bool TugOfWarMenu::AwaitsTap() const {
  return isArrowMove && !isPause && !isOver && !(isTutorial && timingBar->IsSweeping());
}

void TugOfWarMenu::PlayButtonClick() {
  if (Manager().waitToSpinItem || isPause) return;
  if (!Manager().IsPlayGame()) return StartMatch();
  if (!AwaitsTap()) return;

  timingBar->StopArrow();
  isArrowMove = false;
  if (std::exchange(isTutorial, false)) GameData::I().SetTutorialTugOfWar(false);
}

void TugOfWarMenu::StartMatch() {
  tapToPlayText->SetActive(false);
  uiAnimator->SetTrigger("play");
  StartLevelUI::Instance().PlayGame();
  Manager().PlayGame();
  turns = PlayTurns(WaitForFirstArrow());
  ReportLevelStart(Manager().Mode());
}

Routine TugOfWarMenu::PlayTurns(Routine lead) {
  co_await lead;
  while (true) {
    co_await ArrowMove();
    CheckSafeAreaSuccess();
    timingBar->HideArrow();
    timingBar->ResetArrow();
    co_await Seconds(levelInfo.timeDelayNextTurn);
    ++currentTurn;
    co_await ChangeSafeArea();
  }
}

Routine TugOfWarMenu::WaitForFirstArrow() { co_await Seconds(kFirstArrowDelay); }

Routine TugOfWarMenu::ChangeSafeArea() {
  timingBar->ResetArrow();
  CalculateSpeedFillSafeArea();
  // The tutorial's arrow stops in the middle, so its zone stays there.
  if (GameData::I().TutorialTugOfWar()) co_return;
  co_await timingBar->SlideZoneTo(timingBar->RandomZone(levelInfo, kZoneMargin));
}

void TugOfWarMenu::CalculateSpeedFillSafeArea() {
  if (levelInfo.typeSetSafeArea == LevelGameTugInfo::TypeSetSafeArea::Random) {
    currentSpeedMoveArrow = levelInfo.RandomSpeed();
  } else if (currentTurn == nextTurnInscreaseSpeed && currentSpeedMoveArrow < kSpeedThatIsEnough) {
    currentSpeedMoveArrow += levelInfo.valueInscreaseSpeedArrow;
    nextTurnInscreaseSpeed = currentTurn + levelInfo.turnValueToInscreaseSpeedArrow;
  }
}

// Ends at the tap, or at the end of the bar.
Routine TugOfWarMenu::ArrowMove() {
  isArrowMove = true;
  isTutorial = GameData::I().TutorialTugOfWar();
  const float stop = timingBar->Length() / (isTutorial ? 2 : 1);
  timingBar->SweepTo(stop, currentSpeedMoveArrow).OnComplete(this, [this] {
    handObject->SetActive(isTutorial);
    isArrowMove = isTutorial;
  });
  co_await Until([this] { return !isArrowMove; });
  handObject->SetActive(false);
}

void TugOfWarMenu::CheckSafeAreaSuccess() {
  const bool hit = timingBar->IsSafeAreaSuccess();
  Shot(hit ? "Correct" : "Wrong");
  if (hit) timingBar->FlashZone();
  verdict->Play(hit ? "hit" : "miss");
  Manager().TugMove(hit ? TugOfWarManager::Side::Player : TugOfWarManager::Side::Rivals);
}

void TugOfWarMenu::PauseGame(bool paused) {
  isPause = paused;
  timingBar->node->FadeTo(paused ? kPausedOpacity : 1, kFadeSeconds);
  timingBar->StopArrow();
  timingBar->StopZone();
  handObject->SetActive(false);
  // An arrow that is out stays where it was halted, and a tap may yet judge it if isPause is cleared by hand.
  if (paused && isArrowMove) return;

  turns.Stop();
  isArrowMove = false;
  if (!paused && Manager().IsInPlay()) turns = PlayTurns(ChangeSafeArea());
}

void TugOfWarMenu::EndMatch(std::string_view trigger) {
  if (std::exchange(isOver, true)) return;
  turns.Stop();
  timingBar->StopArrow();
  timingBar->StopZone();
  uiAnimator->SetTrigger(trigger);
}

}  // namespace nine
