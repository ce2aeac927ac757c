/*
 * Runs the turns of the match and turns taps into pulls. A tap on the play button starts the
 * match; after that PlayTurns loops: the arrow sweeps, a tap or the end of the bar halts it, the
 * result goes to the manager's TugMove, and the zone moves on. isArrowMove links the two sides, as
 * the loop waits for it to fall and the tap or the sweep clears it. The manager's actionPause
 * halts the bar for an item and later begins a fresh loop, and the first event that ends the match
 * stops everything.
 */
#include "modes/playground/tug_of_war/tug_of_war_menu.h"

#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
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
  PlaygroundItemMenu::Describe(fields);
  fields.Required("verdict", verdict);
  fields.Required("tapToPlayText", tapToPlayText);
  fields.Required("handObject", handObject);
  fields.Required("timingBar", timingBar);
}

void TugOfWarMenu::OnStart() {
  SetupStart();
  playButtonEvent->pressed.Connect(this, &TugOfWarMenu::PlayButtonClick);
  BindItemSlot();

  Manager().onPlayerMoveStartDone.Connect(this, &TugOfWarMenu::ShowPlayButton);
  Manager().actionPause.Connect(this, &TugOfWarMenu::PauseGame);

  RegisterListener(this, EventID::Win, [this] { EndMatch("off"); });
  RegisterListener(this, EventID::Lose, [this] { EndMatch("off"); });
  RegisterListener(this, EventID::EndTimeCountdown, [this] { EndMatch("time"); });
}

void TugOfWarMenu::SetupStart() {
  // The level has to be read first, as the speed is worked out from it.
  GetGameTugLevelInfo();
  CalculateSpeedFillSafeArea();
}

void TugOfWarMenu::GetGameTugLevelInfo() {
  levelInfo = Manager().currentLevelGameTugInfo;
  currentSpeedMoveArrow = levelInfo.speedMoveArrow;
  nextTurnInscreaseSpeed = levelInfo.turnValueToInscreaseSpeedArrow;
}

// --- The item wheel

void TugOfWarMenu::ShowPlayButton() {
  isMoveDone = true;
  ShowSkillSpin();
  // While a spin is pending the button stays hidden, and CarryOnAfterSpin shows it later.
  if (!Manager().waitToSpinItem) playButtonEvent->node->SetActive(true);
}

Routine TugOfWarMenu::WaitMoveDone() {
  co_await Until([this] { return isMoveDone; });
  itemSlot->ShowSpinButton();
}

void TugOfWarMenu::CarryOnAfterSpin() {
  PauseGame(false);
  if (Manager().IsPlayGame()) Manager().Countdown()->ContinueCountdown();
  playButtonEvent->node->SetActive(true);
}

void TugOfWarMenu::UseItem() {
  // An item used before the first tap starts the match itself. If the item then halts the bar, the
  // loop just begun is dropped and a new one follows when the item is done.
  if (!Manager().IsPlayGame()) StartMatch();
  Manager().UseItemGame();
}

// --- Turns

bool TugOfWarMenu::AwaitsTap() const {
  // In the tutorial a tap counts only once the arrow has come to rest in the middle.
  return isArrowMove && !isPause && !isOver && !(isTutorial && timingBar->IsSweeping());
}

void TugOfWarMenu::PlayButtonClick() {
  if (Manager().waitToSpinItem || isPause) return;
  // The tap that starts the match is not judged.
  if (!Manager().IsPlayGame()) return StartMatch();
  if (!AwaitsTap()) return;

  // The arrow must stand still before isArrowMove falls, since the loop then judges it where it
  // is.
  timingBar->StopArrow();
  isArrowMove = false;
  // The first judged tap ends the tutorial for good, so from the next turn the zone moves and the
  // arrow runs the full bar.
  if (std::exchange(isTutorial, false)) GameData::I().SetTutorialTugOfWar(false);
}

void TugOfWarMenu::StartMatch() {
  tapToPlayText->SetActive(false);
  LeadIn();
  Manager().PlayGame();
  // Kept in a member so that PauseGame and EndMatch can stop the loop from outside.
  turns = PlayTurns(WaitForFirstArrow());
  AddTracking();
}

Routine TugOfWarMenu::PlayTurns(Routine lead) {
  co_await lead;
  while (true) {
    co_await ArrowMove();
    // Judged before StopState, which resets the arrow and with it the position to be judged.
    CheckSafeAreaSuccess();
    timingBar->HideArrow();
    StopState();
    co_await WaitTimeToNextTurn();
  }
}

Routine TugOfWarMenu::WaitForFirstArrow() { co_await Seconds(kFirstArrowDelay); }

Routine TugOfWarMenu::WaitTimeToNextTurn() {
  co_await Seconds(levelInfo.timeDelayNextTurn);
  // Counted before ChangeSafeArea, which compares the new number with the turn of the next
  // increase.
  ++currentTurn;
  co_await ChangeSafeArea();
}

Routine TugOfWarMenu::ChangeSafeArea() {
  StopState();
  CalculateSpeedFillSafeArea();
  // The tutorial's arrow stops in the middle, so its zone stays there.
  if (GameData::I().TutorialTugOfWar()) co_return;
  co_await timingBar->SlideZoneTo(timingBar->RandomZone(levelInfo, kZoneMargin));
}

void TugOfWarMenu::CalculateSpeedFillSafeArea() {
  if (levelInfo.typeSetSafeArea == LevelGameTugInfo::TypeSetSafeArea::Random) {
    // A fresh speed for each turn, with no steady rise.
    currentSpeedMoveArrow = levelInfo.RandomSpeed();
  } else if (currentTurn == nextTurnInscreaseSpeed && currentSpeedMoveArrow < kSpeedThatIsEnough) {
    // With an increase every 3 turns, the first comes at turn 3 and the next is set for turn 6. A
    // pause in turn 3 runs this again, but 3 is no longer due, so the speed does not rise twice.
    // From 590, a step of 50 gives 640, and there it stays.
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
    // In a normal turn, reaching the end clears the flag and the arrow is judged there without a
    // tap. In the tutorial the flag stays up, and the hand shows until the player taps.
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
  // A hit is passed as isLeft, since it is the left team that gets dragged.
  Manager().TugMove(hit, /*isEndGame=*/false);
}

void TugOfWarMenu::PauseGame(bool paused) {
  isPause = paused;
  timingBar->node->FadeTo(paused ? kPausedOpacity : 1, kFadeSeconds);
  timingBar->StopArrow();
  timingBar->StopZone();
  handObject->SetActive(false);
  // An arrow that is out stays where it was halted, and a tap may yet judge it if isPause is cleared by hand.
  if (paused && isArrowMove) return;

  // The old loop goes before a new one starts, so two never run together. An arrow halted by the
  // pause is given up unjudged, and play resumes with a new zone.
  turns.Stop();
  isArrowMove = false;
  if (!paused && Manager().IsInPlay()) turns = PlayTurns(ChangeSafeArea());
}

void TugOfWarMenu::EndMatch(std::string_view trigger) {
  // When time runs out, "time" comes first and the Lose event that follows with "off" is ignored.
  if (std::exchange(isOver, true)) return;
  turns.Stop();
  timingBar->StopArrow();
  timingBar->StopZone();
  uiAnimator->SetTrigger(trigger);
}

}  // namespace nine
