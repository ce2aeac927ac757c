/*
 * Turns presses into sprinting and reports the runner's finish and death to GameRunManager.
 * StartMove sets it off already sprinting; from then on OnUpdate() follows the pointer and the
 * space bar. A death updates the revive point, Reive() stands the runner there, and it moves again
 * only once SetOffAgain() is called.
 */
#include "modes/rope_and_run/run/character_run_controller.h"

#include "core/characters/heroes.h"
#include "core/characters/skin_sprites.h"
#include "core/effects/vibration_manager.h"
#include "engine/camera/camera_follow.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "modes/rope_and_run/run/game_run_manager.h"
#include "modes/rope_and_run/run/spawn_trap_manager.h"
#include "modes/rope_and_run/run/track_pieces.h"

namespace nine {
namespace {

// Seconds.
constexpr float kShortestWalkOn = 1.25f;
constexpr float kLongestWalkOn = 1.75f;
constexpr float kReviveDelay = 0.5f;
constexpr float kEffectSeconds = 2.4f;

void Jolt() { VibrationManager::Vibrate(HapticType::MediumImpact); }

}  // namespace

void CharacterRunController::OnCreate() {
  if (CheckInstance()) Racer::OnCreate();
}

void CharacterRunController::OnStart() {
  DressAsPlayer(*ske);
  StandIdle();
  const LoadIcoinDieById& pieces = LoadIcoinDieById::Instance();
  remains->SetSprites(pieces.GetHeadPlayer(), pieces.GetBodyPlayer());
  reivePos = node->Position();

  RegisterListener(this, EventID::StartMove, [this] {
    StartTouch(true);  // The press that started the level is still down.
    StartCameraFollow();
  });
}

void CharacterRunController::StartCameraFollow() {
  MainCamera()->node->Get<CameraFollow>()->SetEnabled(true);
}

Routine CharacterRunController::StartTouch(bool sprinting) {
  co_await EndOfFrame();
  Jolt();
  SetOff();
  // SetOff() ends at a walk and clears canRun, so the sprint has to come after it.
  if (sprinting) Sprint();
}

void CharacterRunController::OnUpdate() {
  if (!isPlay || isFinishing) return;
  if (Input().PointerDown() || Input().KeyDown(Key::Space)) Sprint();
  if (Input().PointerUp() || Input().KeyUp(Key::Space)) SlowToWalk();
}

void CharacterRunController::Win() {
  Jolt();
  WalkOn();
  ContentMgr::Show("Confetti", node->Position(), kEffectSeconds);
  GameRunManager::Instance().ReachFinish();
  // The dance starts 1.25 to 1.75 seconds after the finish. ShowWin() then waits 3 more, so the
  // win screen is due after 4.25 to 4.75.
  After(Random().Range(kShortestWalkOn, kLongestWalkOn), [this] {
    RunWinAnim();
    GameRunManager::Instance().ShowWin();
  });
}

void CharacterRunController::OnKilled(Collider& hazard) {
  // Only x changes, and the height stays that of the start. A hazard for which no TrapInfor is
  // found leaves the previous revive point in place.
  if (const Ref<TrapInfor> trap = hazard.node->GetAbove<TrapInfor>())
    reivePos.x = SpawnTrapManager::Instance().RevivePointBefore(*trap, node->Position().x);
  Jolt();
  MainCamera()->Shake();
  GameRunManager::Instance().ShowLose();
}

void CharacterRunController::Reive() {
  ComeBackAt(reivePos);
  ContentMgr::Show("Poof", reivePos + Vec2(0, 1), kEffectSeconds);
  waitsForPress = true;
}

void CharacterRunController::SetOffAgain() {
  // The menu calls this on each press after the first, but only the one that follows a revive gets
  // past here.
  if (!std::exchange(waitsForPress, false)) return;
  // OnUpdate() ignores input until isPlay is set at the end of the frame, so the held state is
  // read here and passed on.
  StartTouch(Input().PointerHeld() || Input().KeyHeld(Key::Space));
}

Routine CharacterRunController::HoiSinh() {
  co_await RealSeconds(kReviveDelay);
  Reive();
}

}  // namespace nine
