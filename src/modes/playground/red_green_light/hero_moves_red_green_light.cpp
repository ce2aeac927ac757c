/*
 * Plays the heroes' special moves, each a routine run by Perform, which holds the manager's
 * waitToSpinItem up until the move is over. One group deals with the guards, mostly one after the
 * other: a move waits for an event in its animation, sends something out and reports the hit
 * through Strike. The other group takes the hero to the finish by moving the node directly. A move
 * can be cut off at any await, so Interrupt puts back the props and the flag that the move would
 * have restored itself.
 */
#include "modes/playground/red_green_light/hero_moves_red_green_light.h"

#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kBeat = 0.5f;  // The pause between the parts of a move.
constexpr float kPunchHold = 1;
constexpr float kBeamSeconds = 0.2f;
constexpr float kEffectSeconds = 1;

// Units a second.
constexpr float kPunchOutSpeed = 40;
constexpr float kPunchBackSpeed = 50;
constexpr float kSmokeRunSpeed = 3;
constexpr float kStrideSpeed = 5;  // That a planted foot travels in the run moves, at scale 1.

// Degrees, one for each guard in turn.
constexpr std::array kMalletTilts{14.f, 40.f};
constexpr Vec2 kChest{0, 0.8f};

RedGreenLightModeManager& Manager() { return RedGreenLightModeManager::Instance(); }

void Puff(Vec2 feet) { ContentMgr::Show("Poof", feet + kChest, kEffectSeconds); }

}  // namespace

void HeroMovesRedGreenLight::Describe(Fields& fields) {
  fields.Required("runner", runner);
  fields.Required("characterAnimationControl", characterAnimationControl);
  // The content counts from 1, the arrays from 0.
  fields.Required("enemyPos1", enemyPos[0]);
  fields.Required("enemyPos2", enemyPos[1]);
  fields.Required("narutoTelePos", narutoTelePos);
  fields.Required("endPosNaruto", endPosNaruto);
  fields.Optional("webSpeed", webSpeed);
  fields.Required("dashTrail", dashTrail);
  fields.Required("props", props);
  fields.Required("luffyRoot", luffyRoot);
  fields.Required("luffyHand", luffyHand);
  fields.Required("fire1", fire[0]);
  fields.Required("fire2", fire[1]);
  fields.Required("hulkFire1", hulkFire[0]);
  fields.Required("hulkFire2", hulkFire[1]);
  fields.Required("laserIronmanLinerender", laserIronmanLinerender);
  fields.Required("thorHammer", thorHammer);
  fields.Required("batmanFire", batmanFire);
}

Routine HeroMovesRedGreenLight::Perform(Move move) {
  // While this is set, the player's KeepStride does not touch the animation speed, so a move can
  // set its own.
  Manager().waitToSpinItem = true;
  co_await (this->*move)();
  // Reached only if the move runs to its end; a move that is cut off relies on Interrupt for this.
  Manager().waitToSpinItem = false;
}

void HeroMovesRedGreenLight::Interrupt() {
  StopRoutines();
  // This tween moves the hero himself and is not among the props, so it is killed separately.
  moveX.Kill();
  for (const Ref<Node>& prop : props->Children()) {
    prop->KillTweens();
    prop->SetActive(false);
  }
  Manager().waitToSpinItem = false;
}

// --- At the guards

Routine HeroMovesRedGreenLight::ActiveGun() {
  runner->SlowToAStop();
  // Called once as the shooting starts, where the other moves at the guards report each hit
  // through Strike.
  Manager().EnemyDead();
  Shot("RevolverGunShots");
  characterAnimationControl->SetAnimationWithLoopCount(CharacterState::Shoot, true);
  co_await characterAnimationControl->UntilDone();
  co_await WaitGun();
}

Routine HeroMovesRedGreenLight::WaitGun() {
  co_await Seconds(kBeat);
  runner->Idle();
}

Routine HeroMovesRedGreenLight::LuffyPunch() {
  for (int guard = 0; guard < kGuards; ++guard) {
    co_await characterAnimationControl->UntilEvent(CharacterState::LuffyPunch);
    // Freezes the hero with his arm out until the hand is back; LuffyPunchEnd then takes over from
    // the frozen move.
    characterAnimationControl->SetTimeScaleCurrentAnim(0);
    const Vec2 aim = enemyPos[guard]->Position();
    luffyRoot->node->SetActive(true);
    // The angle runs from the guard to the hand, so a guard straight to the left gives 0 and the
    // hand needs no turning.
    luffyHand->SetRotation(AngleOf(luffyHand->Position() - aim));
    Shot("Spiderman_fly");
    co_await luffyHand->MoveTo(aim, AtSpeed(kPunchOutSpeed)).Linear();
    Strike(guard);
    co_await Seconds(kPunchHold);
    // Local zero is where OnLateUpdate begins the arm, so the arm shrinks to nothing before it is
    // hidden.
    co_await luffyHand->MoveLocalTo({}, AtSpeed(kPunchBackSpeed)).Linear();
    luffyRoot->node->SetActive(false);
    co_await characterAnimationControl->UntilDone(CharacterState::LuffyPunchEnd);
  }
  runner->Idle();
}

void HeroMovesRedGreenLight::OnLateUpdate() {
  // Redrawn late in the frame, after the hand has moved, so that the arm ends at the hand.
  if (luffyRoot->IsRunning()) luffyRoot->points = {{}, luffyHand->LocalPosition()};
}

Routine HeroMovesRedGreenLight::SilkShoot() {
  characterAnimationControl->SetAnimationWithLoopCount(CharacterState::SpiderShoot, false);
  for (int guard = 0; guard < kGuards; ++guard) {
    co_await characterAnimationControl->UntilEvent();
    // Not awaited, so the second yarn can leave while the first is in the air. Each guard has a
    // yarn of his own for this reason.
    ThrowYarn(guard);
  }
  co_await characterAnimationControl->UntilDone();
}

Routine HeroMovesRedGreenLight::ThrowYarn(int guard) {
  Shot("Spiderman_shoot");
  co_await Throw(fire[guard], guard);
  // From here on the yarn sticks to the guard and goes where he goes.
  fire[guard]->SetParent(enemyPos[guard]);
}

Routine HeroMovesRedGreenLight::IronmanShoot() {
  runner->SlowToAStop();
  co_await characterAnimationControl->UntilEvent(CharacterState::IronmanMode1);
  // Not awaited, so the animation plays on while the beam shows.
  FlashBeam(0);
  co_await characterAnimationControl->UntilDone();
  co_await characterAnimationControl->UntilEvent(CharacterState::IronmanMode1);
  FlashBeam(1);
  co_await WaitGun();
}

Routine HeroMovesRedGreenLight::FlashBeam(int guard) {
  // Both shots share this beam, so the second must start after the first has had its 0.2 seconds,
  // or the first would switch it off early.
  LineRenderer& beam = *laserIronmanLinerender;
  beam.node->SetActive(true);
  beam.points = {characterAnimationControl->characterSkeleton->BonePosition("flare"),
                 enemyPos[guard]->Position()};
  Strike(guard);
  co_await Seconds(kBeamSeconds);
  laserIronmanLinerender->node->SetActive(false);
}

Routine HeroMovesRedGreenLight::HulkShoot() {
  for (int guard = 0; guard < kGuards; ++guard) {
    // The pause falls between the throws and not before the first.
    if (guard > 0) co_await Seconds(kBeat);
    co_await characterAnimationControl->UntilEvent(CharacterState::HulkMode1);
    ThrowRock(guard);
  }
  co_await characterAnimationControl->UntilDone();
  runner->Idle();
}

Routine HeroMovesRedGreenLight::ThrowRock(int guard) {
  Shot("ThrowHulk");
  co_await Throw(hulkFire[guard], guard);
  // The rock vanishes on impact, where the yarn stays on its guard.
  hulkFire[guard]->SetActive(false);
}

Routine HeroMovesRedGreenLight::ThorShoot() {
  for (int guard = 0; guard < kGuards; ++guard) {
    thorHammer->SetRotation(kMalletTilts[guard]);
    // Awaited to the catch, because the same hammer is thrown at both guards.
    co_await ThrowAndCatch(thorHammer, guard, CharacterState::ThorMode1Start, CharacterState::ThorMode1End);
  }
  runner->Idle();
}

Routine HeroMovesRedGreenLight::BatmanShoot() {
  for (int guard = 0; guard < kGuards; ++guard) {
    co_await ThrowAndCatch(batmanFire, guard, CharacterState::BatmanMode1Start,
                           CharacterState::BatmanMode1End);
  }
  runner->Idle();
}

Routine HeroMovesRedGreenLight::ThrowAndCatch(Ref<Node> missile, int guard, const char* throwMove,
                                              const char* catchMove) {
  co_await characterAnimationControl->UntilEvent(throwMove);
  Shot("ThrowHulk");
  co_await Throw(missile, guard);
  co_await Seconds(kBeat);
  // The hand's place is read as the return begins, since the animation may have moved it since the
  // throw.
  co_await missile->MoveTo(Hand(), AtSpeed(webSpeed)).Linear();
  missile->SetActive(false);
  co_await characterAnimationControl->UntilDone(catchMove);
}

Routine HeroMovesRedGreenLight::Throw(Ref<Node> missile, int guard) {
  missile->SetPosition(Hand());
  missile->SetActive(true);
  // The hit is struck on arrival, so whoever awaits this goes on only after the guard has been
  // hit.
  co_await missile->MoveTo(enemyPos[guard]->Position(), AtSpeed(webSpeed)).Linear();
  Strike(guard);
}

void HeroMovesRedGreenLight::Strike(int guard) {
  ContentMgr::Show("HitSpark", enemyPos[guard]->Position(), kEffectSeconds);
  Shot("Spiderman_shooted");
  Manager().AttackEnemy(guard);
}

Vec2 HeroMovesRedGreenLight::Hand() const {
  return characterAnimationControl->characterSkeleton->BonePosition("handBack");
}

// --- To the finish

Routine HeroMovesRedGreenLight::NarutoRun() {
  const float size = Length(characterAnimationControl->characterSkeleton->node->WorldTransform().y);
  // The pace at which the feet match the smoke run: at size 1 it is 3 / 5 = 0.6. The tween moves
  // the node without using the body's velocity, so the pace is worked out here.
  const auto run = [this, stride = kSmokeRunSpeed / (kStrideSpeed * size)] {
    characterAnimationControl->SetAnimation(CharacterState::Run_Tindle[0], true, stride);
  };
  run();
  // Runs on in the background while the loop below waits for each swap.
  RunForTheLine();
  for (const Ref<Node> point : narutoTelePos) {
    // He runs towards smaller x, so a point at 2 is behind him once he is at 1, and is skipped.
    if (point->Position().x >= node->Position().x) continue;
    co_await Seconds(kBeat);
    co_await characterAnimationControl->UntilEvent(CharacterState::NarutoMode1);
    SwapTo(point->Position());
    co_await characterAnimationControl->UntilDone();
    run();
  }
  // Crossing the line ends the move.
  co_await Until([this] { return !runner->IsRacing(); });
}

void HeroMovesRedGreenLight::RunForTheLine() {
  // After a swap the old tween would still be working from the place he left, so it is replaced by
  // one from where he stands now.
  moveX.Kill();
  moveX = node->MoveXTo(endPosNaruto->Position().x, AtSpeed(kSmokeRunSpeed)).Linear();
}

void HeroMovesRedGreenLight::SwapTo(Vec2 place) {
  Shot("Naruto_mode1");
  // One puff where he vanishes and one where he appears, so the first must come before the move.
  Puff(node->Position());
  // He may have run past it since he chose it.
  node->SetPosition({std::min(place.x, node->Position().x), place.y});
  Puff(node->Position());
  RunForTheLine();
}

Routine HeroMovesRedGreenLight::GokuTele() {
  co_await Seconds(kBeat);
  co_await characterAnimationControl->UntilDone(CharacterState::GokuMode1Start);
  Shot("Naruto_mode1");
  Puff(node->Position());
  // Takes him out of the race before he is moved, so that reaching the line cannot also count as a
  // win through OnTriggerEnter. Nothing may be awaited after it in this routine.
  runner->Finish();
  ArriveAt(endPosNaruto->Position(), CharacterState::GokuMode1End);
}

Routine HeroMovesRedGreenLight::TheFlashRun() {
  co_await Seconds(kBeat);
  Shot("FlashSuperSpeed");
  co_await characterAnimationControl->UntilDone(CharacterState::FlashMode1Start);
  // He stays in his own lane, whereas GokuTele goes to the finish point itself.
  const Vec2 end{endPosNaruto->Position().x, node->Position().y};
  dashTrail->node->SetActive(true);
  // Drawn before he is moved, while the node still marks where the dash began.
  dashTrail->points = {node->Position() + kChest, end + kChest};
  dashTrail->node->FadeTo(0, kBeat);
  runner->Finish();
  ArriveAt(end, CharacterState::FlashMode1End);
}

// Finishing ends the move that called it, so this is a routine of its own, begun afterwards.
Routine HeroMovesRedGreenLight::ArriveAt(Vec2 place, const char* arrival) {
  // The jump is made at once, and the arrival animation plays at the new place.
  node->SetPosition(place);
  ContentMgr::Show("Dust", place, kEffectSeconds);
  co_await characterAnimationControl->UntilDone(arrival);
  runner->Celebrate();
  // Finish does not post this, unlike the runner's own Win, so it is posted here once he has
  // arrived.
  PostEvent(runner.Get(), EventID::Win);
}

}  // namespace nine
