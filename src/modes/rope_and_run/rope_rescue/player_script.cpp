/*
 * Turns the pointer into the two things a player can do: drag the ring, and hold to send people
 * across. Each frame OnUpdate reads presses and releases, while the fixed step moves the body
 * towards the pointer. The flag reached ties them together: LetGo sets it when the ring is dropped
 * in the hook's area, a drag clears it, and Hold works only while it is set. Nothing here responds
 * once the level is decided, because every path checks IsInPlay.
 */
#include "modes/rope_and_run/rope_rescue/player_script.h"

#include "core/effects/effect_manager.h"
#include "core/effects/vibration_manager.h"
#include "engine/physics/queries.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/utils/input_controller.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/load_level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/tutorial.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr float kFirstReleaseDelay = 0.2f;
constexpr float kFreezeDelay = 0.1f;
constexpr float kSparkSeconds = 1;
constexpr float kOnTheHook = 0.01f;
constexpr float kRestSeconds = 0.5f;  // Longer than anybody takes to begin a drag.
constexpr float kRestSlack = 0.15f;

bool IsInPlay() {
  const LevelRopeManager& level = LevelRopeManager::Instance();
  // isPlaying falls as soon as a win or loss is decided, and PlayLevel only when the result is
  // shown, so the first is what stops input during the wait between them.
  return LoadLevelRopeManager::Instance().isPlaying && level.PlayLevel() && !level.CheckWin();
}

bool IsRopeBusy() { return GameRopeManager::Instance().PeopleOnRope() > 0; }

void CompleteLesson(int step) {
  // Tutorial steps count only in the first level, whose index is 0.
  if (GameData::I().CurrentLevelRope() == 0 && Tutorial::Exists()) Tutorial::Instance().SetCompletPart(step);
}

}  // namespace

void PlayerScript::Describe(Fields& fields) {
  fields.Required("hook", hook);
  fields.Required("circle", circle);
  fields.Required("rope", rope);
  fields.Required("rope2D", rope2D);
  fields.Required("rb2D", rb2D);
  fields.Required("endLayer", endLayer);
  fields.Required("ringSprite", ringSprite);
  fields.Required("yellowSprite", yellowSprite);
  fields.Required("greenSprite", greenSprite);
  fields.Required("blackSprite", blackSprite);
  fields.Required("speed", speed);
  fields.Required("reach", reach);
}

void PlayerScript::OnEnable() {
  LevelRopeManager::Instance().onCompletedLevel.Connect(this, &PlayerScript::OnCompletedLevel1);
}

void PlayerScript::OnDisable() {
  // When the whole scene is torn down, the manager may be gone before this ring is.
  if (LevelRopeManager::Exists()) LevelRopeManager::Instance().onCompletedLevel.Disconnect(this);
}

void PlayerScript::OnUpdate() {
  if (!IsInPlay()) return;
  if (InputController::IsMouseDown()) {
    TryGrab();
  } else if (reached && InputController::IsMousePress()) {
    Hold();
  }
  // A quick tap can begin and end within one frame.
  if (InputController::IsMouseUp2()) LetGo();

  RopeColor();
  if (IsDragged()) rope2D->time = 0;
}

void PlayerScript::OnFixedStep() {
  // Without the halt, the ring would coast on at its last velocity after release.
  if (!IsDragged()) return rb2D->Halt();
  const Vec2 pointer = InputController::GetMousePosition();
  const Vec2 aim{std::clamp(pointer.x, reach.min.x, reach.max.x),
                 std::clamp(pointer.y, reach.min.y, reach.max.y)};
  // If speed times the square of the step came to 0.5, a lag of 4 units would shrink to 2 after
  // one step and to 1 after the next.
  rb2D->velocity = speed * kFixedStep * (aim - node->Position());
  // One step of dragging takes the ring off the hook, and holding sends nobody until it is dropped
  // there again.
  reached = false;
}

void PlayerScript::OnTriggerEnter(Collider& other) {
  if (other.HasTag("obstacles")) LogDebug("touched..");
  if (!other.HasTag("Player")) return;
  LogDebug("Player Reached..!!");
  inArea = true;
  circle->SetBool("touching", true);
}

void PlayerScript::OnTriggerExit(Collider& other) {
  if (!other.HasTag("Player")) return;
  inArea = false;
  circle->SetBool("touching", false);
}

// While anybody is on the rope the ring cannot be moved, even if it has been pressed, so the path
// stays as it was under the riders.
bool PlayerScript::IsDragged() const { return selectEnd && !IsRopeBusy() && IsInPlay(); }

void PlayerScript::TryGrab() {
  if (OverlapPoint(InputController::GetMousePosition(), endLayer).empty()) return;
  selectEnd = true;
  resting.Stop();
  // True once only, so the countdown event goes out at the first grab and not at later ones.
  if (std::exchange(firstInput, false)) PostEvent(this, EventID::StartTimeCountdown);
  // A freeze left over from the last release would switch the rope off in the middle of this drag.
  freezing.Cancel();
  rope->SetEnabled(true);
  ringSprite->node->Punch(0.35f);
  Shot("Tick");
  // Has to be asked now, as the next fixed step of the drag clears reached.
  if (reached) resting = LetGoIfResting();
}

// The pointer is still on the ring after a drop, so that is where many players hold.
Routine PlayerScript::LetGoIfResting() {
  const Vec2 pressed = InputController::GetMousePosition();
  co_await Seconds(kRestSeconds);
  // A pointer that has strayed 0.1 in half a second counts as a hold: the ring goes back on the
  // hook, and since the button is still down, Hold takes over. At 0.2 it remains a drag.
  if (selectEnd && IsInPlay() && Distance(InputController::GetMousePosition(), pressed) < kRestSlack) LetGo();
}

void PlayerScript::LetGo() {
  selectEnd = false;
  if (inArea) {
    // Any release comes through here, even one that ends a hold elsewhere on the screen. A ring
    // already on the hook skips the snap, and with it the sound, the buzz and a new path.
    if (Distance(node->Position(), hook->Position()) > kOnTheHook) SnapToHook();
    circle->SetBool("touching", false);
    reached = true;
    CompleteLesson(Tutorial::kHookTheRope);
  }
  freezing.Cancel();
  // The rope keeps moving for a tenth of a second to settle, and is then switched off until the
  // next grab.
  freezing = After(kFreezeDelay, [this] {
    rope2D->time = 0;
    rope->SetEnabled(false);
  });
}

void PlayerScript::SnapToHook() {
  node->SetPosition(hook->Position());
  rope->FollowEnd();
  // Only after FollowEnd, because Calculate reads the shape that the rope has at that moment.
  GameRopeManager::Instance().Calculate();

  VibrationManager::Vibrate(HapticType::MediumImpact);
  Shot("Correct");
  EffectManager::Instance().GetSwordHit(hook->Position());
  After(kSparkSeconds, [] { EffectManager::Instance().DisableSwordHit(); });
}

void PlayerScript::Hold() {
  CompleteLesson(Tutorial::kHold);
  if (std::exchange(firstPeople, false)) {
    // By then the ring may have been taken off the hook again.
    firstRelease = After(kFirstReleaseDelay, [this] {
      if (reached && IsInPlay()) GameRopeManager::Instance().Timmer();
    });
  }
  // During the short delay of the very first hold no time is counted. After it, each frame of
  // holding calls Timmer once.
  if (!firstRelease.IsPending()) GameRopeManager::Instance().Timmer();
  if (LevelRopeManager::Instance().numberPeopleInDock == 0) CompleteLesson(Tutorial::kKeepHolding);
}

void PlayerScript::RopeColor() {
  // Riders outrank the hook: with two people on a hooked rope the colour is blackSprite, and it
  // returns to greenSprite when the last is off.
  ringSprite->color = rope2D->lineColor = IsRopeBusy() ? blackSprite : reached ? greenSprite : yellowSprite;
}

void PlayerScript::OnCompletedLevel1() {
  rope->node->SetActive(false);
  Rope2D::DestroyDrawnLine();
  circle->node->SetActive(false);
  node->SetActive(false);
}

}  // namespace nine
