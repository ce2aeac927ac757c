/*
 * Runs the level as a chain of phases: a tin is picked, the line is traced, the pieces are broken
 * off. gameplayState decides what a press or a frame does, and it is None while one phase gives
 * way to the next. Presses come in through CheckClick, and the menu learns of each change by
 * signals. Waits between phases and pieces are held in nextStep, so that PutDownTools or Lose can
 * cut them short. Win and Lose arrive as events, whoever posts them, and lead to a cut-scene under
 * a cover.
 */
#include "modes/playground/dalgona_candy/candy_mode_game_manager.h"

#include "core/effects/vibration_manager.h"
#include "core/flow/global_ui_info.h"
#include "engine/audio/audio_mixer.h"
#include "engine/camera/view.h"
#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"

namespace nine {
namespace {

// Seconds.
constexpr float kLidOff = 0.5f;
constexpr float kBetweenPhases = 1;
constexpr float kLick = 2;
constexpr float kBetweenPieces = 0.5f;
constexpr float kAfterLastPiece = 0.25f;
// Longer than kAfterLastPiece, so that the freed shape is held up for 0.75 seconds before the
// cover is called.
constexpr float kBeforeWinScene = 1;
constexpr float kBeforeLoseScene = 0.5f;
constexpr int kMoreTime = 30;
constexpr int kLeastTimeAfterRevive = 15;

constexpr Vec2 kPlaceInTin{0, 0.25f};

}  // namespace

void CandyModeGameManager::CandyObject::Describe(Fields& fields) {
  fields.Required("candyType", candyType);
  fields.Required("candyObject", candyObject);
}

void CandyModeGameManager::Describe(Fields& fields) {
  fields.Required("allLevelInfo", allLevelInfo);
  fields.Required("gameplayTrans", gameplayTrans);
  fields.Required("tongueSkeleton", tongueSkeleton);
  fields.Required("listCandySlotController", listCandySlotController);
  fields.Required("listCandyObject", listCandyObject);
  fields.Required("cutScene", cutScene);
  fields.Required("che", che);
  // RandomCandy uses the result of its search without a check, so each type must be found here.
  for (int type = 0; type < kCandyTypeCount; ++type) {
    if (std::ranges::count(listCandyObject, CandyType(type), &CandyObject::candyType) == 0)
      fields.Fail("listCandyObject", "every shape needs a sweet");
  }
}

void CandyModeGameManager::SetUpLevel() {
  currentLevelInfo = RowOf(Assets().Load(allLevelInfo).As<AllLevelGameCandy>().allLevelInfo);
  Countdown()->SetTimeMax(currentLevelInfo.timeMaxPlay);
}

void CandyModeGameManager::OnStart() {
  FadeMusic(true);
  RegisterListener(this, EventID::Win, [this] { Win(); });
  RegisterListener(this, EventID::Lose, [this] {
    VibrationManager::Vibrate(HapticType::MediumImpact);
    Lose();
  });
  Countdown()->timeUp.Connect(this, &CandyModeGameManager::EndCountdown);
  OpenMenu(GlobalUIInfo::CandyMenu);
  // The sweet is made in the middle of play, so its files are read now, behind the curtain, and the sounds
  // that it and the cut scenes first play are decoded meanwhile.
  for (const CandyObject& sweet : listCandyObject) Preload(sweet.candyObject);
  for (const std::string_view sound : {"OpenCandyBox", "CandyScrape", "BreakCake", "SuccessReward",
                                       "Spiderman_win", "Wrong", "Blood", "Die"})
    Audio().Prepare(sound);
}

// The clock does not start here but in WaitMoveNeedle, so choosing a tin costs no time.
void CandyModeGameManager::PlayGame() {
  TimePlayTracking::Instance().StartCountingPlayMode();
  isPlayGame = true;
  gameplayState = GamePlayState::SelectCandySlot;
  FadeMusic(false);
}

// Late, so that the needle has had its look at the line.
void CandyModeGameManager::OnLateUpdate() {
  if (!IsInPlay()) return;
  if (gameplayState == GamePlayState::SelectCandySlot) CheckSelectedCandySlot();
  if (gameplayState == GamePlayState::MoveNeedle) CheckNeedleMoveTriggerSegment();
}

// While tracing, both press and release count, as the needle is moved by holding. On the bar only
// the press does.
void CandyModeGameManager::CheckClick(bool isClick) {
  if (!IsInPlay()) return;
  if (gameplayState == GamePlayState::MoveNeedle) NeedleMove(isClick);
  if (gameplayState == GamePlayState::BreakCandyPart && isClick) CheckZoneSuccess();
}

void CandyModeGameManager::ContinueCountdown() {
  if (gameplayState != GamePlayState::None) Countdown()->ContinueCountdown();
}

void CandyModeGameManager::UseItemGame() {
  if (IsDecided()) return;
  switch (TakeItem()) {
    case ItemGameType::MoreTime: Countdown()->AddTime(kMoreTime); break;
    case ItemGameType::EatCandy: HulkSKill(); break;
    case ItemGameType::Tongue: tongueActive.Emit(); break;
    case ItemGameType::SilkCandy:
      // Silk and hammer both end in Win. With the tools down, neither the clock nor a tap on the
      // bar can lose the level while they work.
      PutDownTools();
      currentCandyController->SilkMove();
      break;
    case ItemGameType::HammerCandy:
      PutDownTools();
      currentCandyController->ActiveHammer();
      break;
    default: break;
  }
}

void CandyModeGameManager::ItemSkipPhaseNeedle() {
  if (!IsDecided() && gameplayState == GamePlayState::MoveNeedle) nextStep = SkipPhaseNeedle();
}

// --- The tins

void CandyModeGameManager::CheckSelectedCandySlot() {
  // The phase stays SelectCandySlot while the tin moves and its lid comes off, so it is the tin
  // already chosen that blocks a second pick.
  if (currentCandySlotSelected || !Input().PointerDown() || Input().PointerOverWidget()) return;
  for (const Ref<Collider>& collider : OverlapPoint(WindowToWorld(Input().PointerPosition()))) {
    if (const auto tin = collider->node->Get<CandySlotController>()) currentCandySlotSelected = tin;
  }
  if (!currentCandySlotSelected) return;

  // Connected before the tin is set going, so that its arrival cannot be missed.
  currentCandySlotSelected->actionCandyMoveCenter.Connect(this,
                                                          &CandyModeGameManager::ActionCandySlotMoveCenter);
  currentCandySlotSelected->CandySlotSelected();
  for (const auto& tin : listCandySlotController) {
    if (tin != currentCandySlotSelected) tin->CandySlotNotSelected();
  }
  actionCandySlotSelected.Emit();
}

void CandyModeGameManager::ActionCandySlotMoveCenter() {
  RandomCandy();
  After(kLidOff, [this] { WaitMoveNeedle(); });
}

// The signal goes out before the clock starts. The menu may open the wheel in answer, and the
// clock starts all the same.
void CandyModeGameManager::WaitMoveNeedle() {
  gameplayState = GamePlayState::MoveNeedle;
  needleController->node->SetActive(true);
  needleController->SetCanMove(true);
  actionGameplayStateMoveNeedle.Emit();
  Countdown()->StartCountdown();
  PostEvent(this, EventID::StartTimeCountdown);
}

void CandyModeGameManager::RandomCandy() {
  candyType = CandyType(Random().Range(0, kCandyTypeCount));
  Node& candy = Instantiate(
      std::ranges::find(listCandyObject, candyType, &CandyObject::candyType)->candyObject, gameplayTrans);
  candy.SetLocalPosition(kPlaceInTin);

  currentCandyController = candy.Get<CandyController>();
  totalSegmentOfCandy = int(currentCandyController->Segments().size());
  totalApartOfCandy = int(currentCandyController->Pieces().size());
  needleController = candy.GetBelow<NeedleController>();
  needleController->node->SetPosition(currentCandyController->Segments().front()->node->Position());
  needleController->segmentTraced.Connect(this, &CandyModeGameManager::ReduceSegement);
}

// --- Tracing

void CandyModeGameManager::CheckNeedleMoveTriggerSegment() {
  // With the finger up, a needle off the line brings no warning and fills no gauge.
  if (!isPointDown) return;
  const bool isOffTheLine = !needleController->isNeedleTriggerSegment;
  actionSetWarning.Emit(isOffTheLine);
  if (isOffTheLine) actionFailProgressWrong.Emit();
}

void CandyModeGameManager::NeedleClickCanMove(bool value) { needleController->SetClickCanMove(value); }

void CandyModeGameManager::NeedleMove(bool value) {
  isPointDown = value;
  // There is no needle until a tin has been opened.
  if (!needleController) return;
  NeedleClickCanMove(value);
  value ? needleController->Move() : needleController->StopMove();
}

// Remembers the segment for a revive and counts down to the end of tracing. The count relies on
// each segment reporting once: a repeat would end the phase with part of the line untraced.
void CandyModeGameManager::ReduceSegement(Ref<Node> transSegment) {
  tranSegmentLast = transSegment;
  currentCandyController->MarkGaps();
  if (--totalSegmentOfCandy == 0) nextStep = ChangeBreakCandyPart();
}

// Ends the phase under way. Until the next begins, nothing can lose the level.
void CandyModeGameManager::PutDownTools() {
  nextStep.Stop();
  // From here OnLateUpdate and CheckClick do nothing, so the needle has to be stopped directly
  // below.
  gameplayState = GamePlayState::None;
  Countdown()->StopCountdown();
  NeedleMove(false);
  if (needleController) needleController->SetCanMove(false);
  actionSetWarning.Emit(false);
  actionChangeNowGameplayStateBreakApart.Emit();
}

Routine CandyModeGameManager::ChangeBreakCandyPart() {
  PutDownTools();
  // The new time is set while the clock stands still; StartBreaking sets it running.
  Countdown()->SetTimeMax(currentLevelInfo.timeMaxPlayBreakApart);
  Shot("Correct");
  co_await Seconds(kBetweenPhases);
  StartBreaking();
}

// The lick and the pause after it take three seconds, none of them on the clock. The count of
// segments is not brought down, since the next phase is started directly.
Routine CandyModeGameManager::SkipPhaseNeedle() {
  PutDownTools();
  Countdown()->SetTimeMax(currentLevelInfo.timeMaxPlayBreakApart);
  needleController->node->SetActive(false);
  tongueSkeleton->SetActive(true);
  Shot("TongueLick");
  co_await Seconds(kLick);
  tongueSkeleton->SetActive(false);
  currentCandyController->ChangeAllSegmentColor();
  co_await Seconds(kBetweenPhases);
  StartBreaking();
}

// --- Breaking

void CandyModeGameManager::StartBreaking() {
  needleController->node->SetActive(false);
  currentCandyController->Loosen();
  gameplayState = GamePlayState::BreakCandyPart;
  actionGameplayStateBreakApart.Emit();
  // Has to follow the change of phase, because ContinueCountdown does nothing in None.
  ContinueCountdown();
}

void CandyModeGameManager::CheckZoneSuccess() {
  actionCheckZoneSuccess.Emit();
  if (isZoneSuccess) {
    nextStep = BreakApartCandy();
    return;
  }
  Shot("Wrong");
  PostEvent(this, EventID::Lose);
}

Routine CandyModeGameManager::BreakApartCandy() {
  // The index moves on before the wait. With four pieces, breaking index 3 makes it 4, which is no
  // longer below the total, and the level is won.
  currentCandyController->MoveBreakApart(currentIndexApartOfCandy++);
  if (currentIndexApartOfCandy < totalApartOfCandy) {
    co_await Seconds(kBetweenPieces);
    actionNextApart.Emit();
    co_return;
  }
  // Win does not stop nextStep as Lose does, so the rest of this routine still runs while Win
  // waits for its scene.
  PostEvent(this, EventID::Win);
  co_await Seconds(kAfterLastPiece);
  Shot("SuccessReward");
  currentCandyController->BreakInsideShapeCandy();
}

// --- The end

Routine CandyModeGameManager::Win() {
  if (!DeclareWin()) co_return;
  Countdown()->StopCountdown();
  NeedleMove(false);
  co_await Seconds(kBeforeWinScene);
  ShowCutSceneWin();
}

Routine CandyModeGameManager::ShowCutSceneWin() {
  currentCandyController->DisabledSilks();
  co_await CoverForCutScene();
  co_await cutScene->ShowWin(candyType);
  isPlayGame = false;
  ShowWin();
}

Routine CandyModeGameManager::HulkSKill() {
  // Declared before the cover is called, so that further presses and items are refused during the
  // scene.
  DeclareWin();
  PutDownTools();
  co_await CoverForCutScene();
  co_await cutScene->HulkSkill();
  isPlayGame = false;
  ShowWin();
}

Routine CandyModeGameManager::Lose() {
  if (!DeclareLoss()) co_return;
  // The clock runs between pieces, so time may run out during that wait. Left alone, the routine
  // would then emit actionNextApart and set the bar moving after the loss.
  nextStep.Stop();
  Countdown()->StopCountdown();
  NeedleMove(false);
  // The sweet cracks only if the loss came while tracing. The phase itself is kept, and OnRevive
  // goes by it to resume in the right place.
  if (gameplayState == GamePlayState::MoveNeedle) BreakCandyFail();
  co_await Seconds(kBeforeLoseScene);
  CutSceneLose();
}

Routine CandyModeGameManager::CutSceneLose() {
  actionSetWarning.Emit(false);
  co_await CoverForCutScene();
  co_await cutScene->ShowLose(gameplayState == GamePlayState::BreakCandyPart);
  isPlayGame = false;
  ShowLose();
}

// Done at the moment when the cover is shut.
Wait CandyModeGameManager::CoverForCutScene() {
  const Completion shut;
  che->AnimRun({this, [this, shut] {
                  actionShowCutScene.Emit(true);
                  shut.Finish();
                }});
  return shut;
}

// The order matters: the menu withdraws the wheel at the first event, before the loss is handled.
void CandyModeGameManager::EndCountdown() {
  PostEvent(this, EventID::EndTimeCountdown);
  PostEvent(this, EventID::Lose);
}

// Only the change of scene waits for the cover; the needle, the gauge and the clock are put right
// at once.
void CandyModeGameManager::OnRevive() {
  che->AnimRun({this, [this] {
                  cutScene->Revive();
                  actionShowCutScene.Emit(false);
                }});
  if (gameplayState == GamePlayState::MoveNeedle) {
    currentCandyController->Revive();
    actionFailProgressRevive.Emit(0);
    // Otherwise the first frame with the finger down could still count as off the line.
    needleController->isNeedleTriggerSegment = true;
    if (tranSegmentLast) needleController->node->SetPosition(tranSegmentLast->Position());
    needleController->DisableDragParticle();
    needleController->SetCanMove(true);
  }
  // Without this the menu would take the next press for the one that starts the level.
  SetRevive();
  actionRevive.Emit();
  // Tops the clock up to 15 seconds: 4 left gains 11, while 40 left gains nothing.
  Countdown()->AddTime(std::max(0, kLeastTimeAfterRevive - Countdown()->TimeCountDown()));
  ContinueCountdown();
  PostEvent(this, EventID::PlayerRevive);
}

}  // namespace nine
