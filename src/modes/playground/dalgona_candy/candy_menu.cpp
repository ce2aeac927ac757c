/*
 * Turns presses on the play area into calls on the manager, and answers the manager's signals with
 * hints, the fail gauge and the timing bar. The first accepted press starts the level; later ones
 * go to CheckClick. On the bar the call goes round: the manager emits actionCheckZoneSuccess,
 * CheckZoneSuccess stops the arrow and writes isZoneSuccess, and the manager reads it as soon as
 * the signal returns. isCanClickPlay then refuses presses until SetNextBreakApart or Revive.
 */
#include "modes/playground/dalgona_candy/candy_menu.h"

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/item_spin/spin_item_game_popup.h"
#include "engine/ui/canvas.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/dalgona_candy/candy_mode_game_manager.h"

namespace nine {
namespace {

// Canvas units, and those a second.
constexpr float kZoneMargin = 10;
constexpr float kTopLineSpeed = 1000;

using GamePlayState = CandyModeGameManager::GamePlayState;

CandyModeGameManager& Manager() { return CandyModeGameManager::Instance(); }
const LevelGameCandyInfo& CurrentLevelInfo() { return Manager().CurrentLevelInfo(); }

// The clock runs on behind the wheel that opens by itself, and so may run out there.
void WithdrawTheWheel() {
  if (const Ref<BaseUIMenu> wheel = CanvasManager::IsSpecificUIShown(GlobalUIInfo::SpinItemGamePopup))
    wheel->node->Get<SpinItemGamePopup>()->Withdraw();
}

}  // namespace

void CandyMenu::Describe(Fields& fields) {
  PlaygroundItemMenu::Describe(fields);
  fields.Required("controls", controls);
  fields.Required("tapToPlayText", tapToPlayText);
  fields.Required("handSkeleton", handSkeleton);
  fields.Required("dragHint", dragHint);
  fields.Required("dragHand", dragHand);
  fields.Required("warningObject", warningObject);
  fields.Required("failProgressRect", failProgressRect);
  fields.Required("fillFailImage", fillFailImage);
  fields.Required("playContent", playContent);
  fields.Required("timingBar", timingBar);
}

void CandyMenu::OnStart() {
  GetLevelData();
  playButtonEvent->pressed.Connect(this, &CandyMenu::PlayButtonEventDown);
  playButtonEvent->released.Connect(this, &CandyMenu::PlayButtonEventUp);
  BindItemSlot();
  ListenToManager();

  // The manager posts this just before Lose, so the wheel is gone by the time the loss is handled.
  RegisterListener(this, EventID::EndTimeCountdown, [this] {
    WithdrawTheWheel();
    uiAnimator->SetTrigger("time");  // Or the sweet would seem to crack by itself.
  });
  RegisterListener(this, EventID::Lose, &CandyMenu::StopAtResult);
  RegisterListener(this, EventID::Win, [this] {
    StopAtResult();
    playContent->SetActive(false);
  });
}

void CandyMenu::GetLevelData() {
  currentLineSpeed = CurrentLevelInfo().speedMoveArrow;
  nextTurnChangeSpeed = CurrentLevelInfo().turnValueToInscreaseSpeedArrow;
}

void CandyMenu::ListenToManager() {
  CandyModeGameManager& manager = Manager();
  manager.actionCandySlotSelected.Connect(this, [this] { uiAnimator->SetTrigger("picked"); });
  manager.actionGameplayStateMoveNeedle.Connect(this, &CandyMenu::GameplayStateMoveNeedle);
  manager.actionFailProgressWrong.Connect(this, &CandyMenu::FailProgressWrong);
  manager.actionFailProgressRevive.Connect(this, &CandyMenu::SetFillAmountFailProgressRevive);
  manager.actionSetWarning.Connect(this, &CandyMenu::SetWarning);
  manager.actionChangeNowGameplayStateBreakApart.Connect(this, &CandyMenu::GameplayChangeNowStateBreakApart);
  manager.actionGameplayStateBreakApart.Connect(this, &CandyMenu::GameplayStateBreakApart);
  manager.actionCheckZoneSuccess.Connect(this, &CandyMenu::CheckZoneSuccess);
  manager.actionNextApart.Connect(this, &CandyMenu::SetNextBreakApart);
  manager.tongueActive.Connect(this, &CandyMenu::TongueItemButtonClick);
  manager.actionShowCutScene.Connect(this, [this](bool shown) { controls->SetActive(!shown); });
  manager.actionRevive.Connect(this, &CandyMenu::Revive);
}

// --- The play area

void CandyMenu::PlayButtonEventDown() {
  if (Manager().IsDecided() || !isCanClickPlay) return;
  // The losing scene clears IsPlayGame, so a revive has to set it again before presses can get
  // past this line to CheckClick.
  if (!Manager().IsPlayGame()) return StartLevel();
  isPlayPointDown = true;
  handSkeleton->SetActive(false);
  Manager().CheckClick(true);
}

// A release is passed on even if its press was refused. It stops the needle while tracing and does
// nothing on the bar, where CheckClick wants a press.
void CandyMenu::PlayButtonEventUp() {
  isPlayPointDown = false;
  Manager().CheckClick(false);
}

void CandyMenu::StartLevel() {
  Manager().PlayGame();
  tapToPlayText->SetActive(false);
  LeadIn();
  playButtonEvent->node->SetActive(false);  // So that taps reach the tins.
}

void CandyMenu::StopAtResult() {
  timingBar->StopArrow();
  isPlayPointDown = false;
  itemSlot->ShowSpinButton(false);
}

void CandyMenu::Revive() {
  uiAnimator->SetTrigger("revived");
  isPlayPointDown = false;
  // A missed tap on the bar left this false, and without the reset the bar would take no more
  // presses.
  isCanClickPlay = true;
  itemSlot->SettleItem(Manager().CurrentItemGame());  // The cut-scene may have caught it in flight.
  // Turn, zone and speed are left as they were, so a missed piece is tried again on the same
  // terms. The spin button stays hidden while breaking.
  if (Manager().GameplayState() == GamePlayState::BreakCandyPart) return MoveLine();
  if (std::exchange(wayAfterSpin, false)) ShowTheWay();  // Time ran out at the wheel.
  itemSlot->ShowSpinButton(Manager().CurrentItemGame() == ItemGameType::None);
}

// --- Tracing

// The hint would talk over the wheel, so it waits if the wheel opens.
void CandyMenu::GameplayStateMoveNeedle() {
  // StartLevel turned this off for the tins; tracing needs the presses again.
  playButtonEvent->node->SetActive(true);
  failProgressRect->SetActive(true);
  if (GameData::I().CurrentLevelCandyMax() > 0) ShowSkillSpin();
  // Read after ShowSkillSpin, as that call is what may open the wheel.
  wayAfterSpin = bool(CanvasManager::IsSpecificUIShown(GlobalUIInfo::SpinItemGamePopup));
  if (!wayAfterSpin) ShowTheWay();
  AddTracking();
}

// The hand takes hold of the needle and sets off along the line.
void CandyMenu::ShowTheWay() {
  const Node& start = *Manager().Candy()->Segments().front()->node;
  handSkeleton->SetActive(true);
  dragHint->SetPosition(WorldToCanvas(start.Position()));
  dragHint->SetRotation(start.Rotation());
  dragHand->SetWorldRotation(0);
}

// The speed is a share of the gauge per second: at 0.5 an empty gauge is full after two seconds,
// and the next call posts Lose. Coming back to the line does not lower the gauge.
void CandyMenu::FailProgressWrong() {
  if (fillFailImage->Fill() >= 1) return PostEvent(this, EventID::Lose);
  SetFillAmountFailProgress(fillFailImage->Fill() +
                            CurrentLevelInfo().speedFillFailProgress * Time().Delta());
}

// Only ever lowers the gauge: 0 empties it, while 0.5 leaves a gauge at 0.3 as it is.
void CandyMenu::SetFillAmountFailProgressRevive(float value) {
  SetFillAmountFailProgress(std::min(value, fillFailImage->Fill()));
}

void CandyMenu::GameplayChangeNowStateBreakApart() {
  handSkeleton->SetActive(false);
  itemSlot->ShowSpinButton(false);
  timingBar->StopArrow();
}

// --- Breaking

void CandyMenu::GameplayStateBreakApart() {
  itemSlot->ShowSpinButton(false);
  failProgressRect->SetActive(false);
  playContent->SetActive(true);
  MoveLine();
}

void CandyMenu::MoveLine() {
  timingBar->SweepTo(timingBar->Length(), currentLineSpeed).Loop(Tween::Repeat::Yoyo);
}

void CandyMenu::CheckZoneSuccess() {
  isCanClickPlay = false;
  // Stopped before it is judged, so that the place tested is the place the player sees.
  timingBar->StopArrow();
  Manager().isZoneSuccess = timingBar->IsSafeAreaSuccess();
  if (Manager().isZoneSuccess) timingBar->FlashZone();
}

// The turn goes up first, since SetSpeedLine compares the new turn with its threshold.
void CandyMenu::SetNextBreakApart() {
  ++currentTurn;
  ChangeSizeSafeArea();
  SetSpeedLine();
  MoveLine();
  isCanClickPlay = true;
}

void CandyMenu::ChangeSizeSafeArea() {
  timingBar->SetZone(timingBar->RandomZone(CurrentLevelInfo(), kZoneMargin));
}

void CandyMenu::SetSpeedLine() {
  const LevelGameCandyInfo& level = CurrentLevelInfo();
  if (level.typeSetSafeArea == LevelGameCandyInfo::TypeSetSafeArea::Random) {
    currentLineSpeed = level.RandomSpeed();
  } else if (currentTurn >= nextTurnChangeSpeed) {
    // With a step of 2 the threshold runs 2, 4, 6, so the third, fifth and seventh pieces are
    // faster. The cap holds the sum down: 900 plus 150 gives 1000, not 1050.
    nextTurnChangeSpeed += level.turnValueToInscreaseSpeedArrow;
    currentLineSpeed = std::min(currentLineSpeed + level.valueInscreaseSpeedArrow, kTopLineSpeed);
  }
}

// --- Items

void CandyMenu::ShowSkillSpin() {
  const ItemGameType held = Manager().CurrentItemGame();
  if (held != ItemGameType::None) return itemSlot->ShowItem(held);
  CanvasManager::Push(GlobalUIInfo::SpinItemGamePopup);
}

// The wheel that opens by itself leaves the clock running, unless it has been opened by its button since.
void CandyMenu::CarryOnAfterSpin() {
  const bool wonAnItem = Manager().CurrentItemGame() != ItemGameType::None;
  // If the wheel that opened by itself gave nothing, the clock is left alone, as it was not
  // stopped for it.
  if (wonAnItem || justOpenSpinSkill) Manager().ContinueCountdown();
  if (std::exchange(wayAfterSpin, false) && !Manager().IsDecided()) ShowTheWay();
}

// It counts as a tap on the play area too, so on the bar it has to be timed.
void CandyMenu::UseItem() {
  if (!isPlayPointDown) {
    PlayButtonEventDown();
    CheckZoneSuccessDone();
  }
  // A badly timed tap on the bar has just lost the level; leaving before UseItemGame keeps the
  // item from being taken.
  if (Manager().IsLose()) return itemSlot->ShowItem(Manager().CurrentItemGame());  // Kept for after a revive.
  Manager().UseItemGame();
}

void CandyMenu::TongueItemButtonClick() { Manager().ItemSkipPhaseNeedle(); }

}  // namespace nine
