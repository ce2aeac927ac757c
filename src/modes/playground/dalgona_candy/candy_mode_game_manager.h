// Dalgona Candy: pick a tin, trace the shape in the sweet, and break it out piece by piece.
#pragma once

#include "core/level/level_manager.h"
#include "core/widgets/scene_behaviours.h"
#include "modes/playground/dalgona_candy/candy_slot_controller.h"
#include "modes/playground/dalgona_candy/cut_scene.h"
#include "modes/playground/dalgona_candy/level_game_candy.h"
#include "modes/playground/dalgona_candy/needle_controller.h"

namespace nine {

class CandyModeGameManager final : public ModeManager<CandyModeGameManager, ModeGameType::DalgonaCandy> {
 public:
  enum class GamePlayState {
    None,  // Before play, between tracing and breaking, and while an item works.
    SelectCandySlot,
    MoveNeedle,
    BreakCandyPart,
  };

  struct CandyObject {
    void Describe(Fields& fields);

    CandyType candyType = CandyType::Square;
    Prefab candyObject;
  };

  void Describe(Fields& fields) override;
  bool CanRevive() const override { return true; }

  GamePlayState GameplayState() const { return gameplayState; }
  const LevelGameCandyInfo& CurrentLevelInfo() const { return currentLevelInfo; }
  const std::vector<Ref<CandySlotController>>& Tins() const { return listCandySlotController; }
  // These three are there once a tin has been opened.
  CandyType Shape() const { return candyType; }
  Ref<CandyController> Candy() const { return currentCandyController; }
  Ref<NeedleController> Needle() const { return needleController; }

  void PlayGame();
  // A press or a release of the play area.
  void CheckClick(bool isClick);
  void UseItemGame();
  // The tongue: licks the whole line out, if it is still being traced.
  void ItemSkipPhaseNeedle();
  void SetRevive() { isPlayGame = true; }
  // Does nothing between the phases, where the clock stands still.
  void ContinueCountdown();

  Signal<> actionCandySlotSelected;
  Signal<> actionGameplayStateMoveNeedle;
  Signal<> actionFailProgressWrong;  // Each frame that the needle is held off the line.
  Signal<float> actionFailProgressRevive;
  Signal<bool> actionSetWarning;
  Signal<> actionChangeNowGameplayStateBreakApart;  // Tracing is over, or an item has taken the work over.
  Signal<> actionGameplayStateBreakApart;
  Signal<> actionCheckZoneSuccess;  // To be answered in isZoneSuccess.
  Signal<> actionNextApart;
  Signal<> tongueActive;
  Signal<bool> actionShowCutScene;
  Signal<> actionRevive;

  bool isZoneSuccess = false;

 private:
  void SetUpLevel() override;
  void OnStart() override;
  void OnLateUpdate() override;

  // --- The tins

  void CheckSelectedCandySlot();
  void ActionCandySlotMoveCenter();
  void RandomCandy();
  void WaitMoveNeedle();

  // --- Tracing

  void CheckNeedleMoveTriggerSegment();
  void NeedleClickCanMove(bool value);
  void NeedleMove(bool value);
  void ReduceSegement(Ref<Node> transSegment);
  void PutDownTools();
  Routine ChangeBreakCandyPart();
  Routine SkipPhaseNeedle();

  // --- Breaking

  void StartBreaking();
  void CheckZoneSuccess();
  Routine BreakApartCandy();

  // --- The end

  Routine Win();
  Routine ShowCutSceneWin();
  Routine HulkSKill();
  Routine Lose();
  void BreakCandyFail() { currentCandyController->Fail(); }
  Routine CutSceneLose();
  Wait CoverForCutScene();
  void EndCountdown();
  void OnRevive() override;

  std::string allLevelInfo;
  Ref<Node> gameplayTrans;
  Ref<Node> tongueSkeleton;
  std::vector<Ref<CandySlotController>> listCandySlotController;
  std::vector<CandyObject> listCandyObject;
  Ref<CutScene> cutScene;
  Ref<Anim> che;  // The cover that hides the change to and from a cut-scene.

  LevelGameCandyInfo currentLevelInfo;
  GamePlayState gameplayState = GamePlayState::None;
  Routine nextStep;  // The way to the next phase or the next piece, while there is a wait for it.
  bool isPointDown = false;

  Ref<CandySlotController> currentCandySlotSelected;
  CandyType candyType = CandyType::Square;
  Ref<CandyController> currentCandyController;
  Ref<NeedleController> needleController;
  int totalSegmentOfCandy = 0;  // Still to be traced.
  Ref<Node> tranSegmentLast;
  int totalApartOfCandy = 0;
  int currentIndexApartOfCandy = 0;
};

}  // namespace nine
