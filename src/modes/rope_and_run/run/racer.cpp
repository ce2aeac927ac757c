/*
 * Moves a racer, layers its animation and decides what ends its race. SetOff() opens the run,
 * fixed steps adjust the speed while isPlay is set, and Sprint() and SlowToWalk() switch collider,
 * moves and dust. A touched trigger leads either to Win() or through Die() to OnKilled(). After a
 * death ComeBackAt() makes the racer whole, but it stands still until SetOff() runs again.
 */
#include "modes/rope_and_run/run/racer.h"

#include "core/characters/character_state.h"
#include "core/effects/splash_keys.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

using State = CharacterState;

struct Hazard {
  std::string_view tag;
  void (RacerRemains::*leaves)();
  bool splashes;
};

constexpr Hazard kHazards[] = {
    {"Knife", &RacerRemains::DieByKnife, true},      //
    {"Dao doc", &RacerRemains::DieByKnife, true},    // A falling blade.
    {"Dao ngang", &RacerRemains::DieByKnife, true},  // A sweeping one.
    {"Acid", &RacerRemains::DieByBua, true},         //
    {"MayDap", &RacerRemains::DieByBua, true},       // A press.
    {"Bua", &RacerRemains::DieByBua, true},          // A hammer.
    {"Fire", &RacerRemains::DieByLua, false},
};

constexpr Vec2 kSplashHeight{0, 1};
constexpr float kSplashSeconds = 5;
constexpr float kWalkingLegRate = 0.5f;

}  // namespace

void Pacing::Describe(Fields& fields) {
  fields.Required("minSpeed", minSpeed);
  fields.Required("maxSpeed", maxSpeed);
  fields.Optional("acceleration", acceleration);
  // Next() passes both to std::clamp, whose result is undefined when the lower bound exceeds the
  // upper.
  if (maxSpeed < minSpeed) fields.Fail("maxSpeed", "must not be below minSpeed");
}

void Racer::Describe(Fields& fields) {
  pacing.Describe(fields);
  fields.Required("rig", rig);
  fields.Required("ske", ske);
  fields.Required("remains", remains);
  fields.Required("nameObj", nameObj);
  fields.Required("dust", dust);
  colliderRun = node->FindBelow("collider run");
  colliderWalk = node->FindBelow("collider walk");
}

void Racer::OnCreate() { speed = pacing.minSpeed; }

void Racer::OnFixedStep() {
  if (!isPlay) return;
  speed = pacing.Next(speed, canRun);
  rig->velocity = {speed * kFixedStep, 0};
  // Ties the leg rate to the speed: with paces of 100 and 200, a speed of 150 is halfway, so the
  // legs play at 0.75.
  ske->Current(kLegs).SetTimeScale(
      Lerp(kWalkingLegRate, 1, InverseLerp(pacing.minSpeed, pacing.maxSpeed, speed)));
}

// --- Paces

void Racer::StandIdle() {
  // Takes off the leg and arm moves too, which the idle on the body track would not replace.
  ske->ClearTracks();
  SetAnimationBody(Utils::GetRandom(State::Idle));
}

void Racer::SetOff() {
  ske->ClearTracks();
  SetAnimationLeg(State::RunSausageAnimLeg);
  WalkOn();
  isLose = false;
  isPlay = true;
}

void Racer::Sprint() {
  canRun = true;
  UseCollider(colliderRun);
  SetAnimationBody(State::RunSausageAnimRunHoldBody);
  SetAnimationAirm(State::RunSausageAnimRunHoldArm);
  dust->Play();
}

void Racer::SlowToWalk() {
  canRun = false;
  // Drops at once; Next() alone would need 10 steps from 250 to 100 at an acceleration of 15.
  speed = pacing.minSpeed;
  UseCollider(colliderWalk);
  PlayInto(kBody, State::RunSausageAnimBodyRunOut, State::RunSausageAnimWalkBody);
  PlayInto(kArms, State::RunSausageAnimArmRunOut, State::RunSausageAnimWalkArm);
  dust->Stop();
}

void Racer::WalkOn() {
  canRun = false;
  speed = pacing.minSpeed;
  SetAnimationBody(State::RunSausageAnimWalkBody);
  SetAnimationAirm(State::RunSausageAnimWalkArm);
  dust->Stop();
}

void Racer::UseCollider(Ref<Node> collider) {
  // A null collider switches both off, which is how Die() uses this.
  colliderRun->SetActive(collider == colliderRun);
  colliderWalk->SetActive(collider == colliderWalk);
}

void Racer::Loop(Track track, std::string_view move) {
  if (ske->Current(track).MoveName() != move) ske->Play(move, {.loop = true, .track = track});
}

Routine Racer::PlayInto(Track track, std::string_view move, std::string_view walk) {
  co_await ske->Play(move, {.track = track});
  // The racer may have begun to sprint again while the move played, and the walk loop would then
  // replace the sprint's.
  if (!canRun) Loop(track, walk);
}

// --- The end of a race

void Racer::OnTriggerEnter(Collider& other) {
  if (isLose || isFinishing) return;
  if (other.HasTag("door")) {
    // From here on the guard above ignores hazards and a second touch of the door.
    isFinishing = true;
    return Win();
  }

  const Hazard* hazard = std::ranges::find(kHazards, other.node->tag, &Hazard::tag);
  if (hazard == std::end(kHazards)) return;
  if (hazard->splashes) {
    ContentMgr::Show(AnyPaintSplash(), node->Position() + kSplashHeight, kSplashSeconds);
  }
  // This sets isLose, so touching a second hazard does not count as another death.
  Die();
  std::invoke(hazard->leaves, *remains);
  OnKilled(other);
}

void Racer::Die() {
  Halt();
  UseCollider(nullptr);
  down = up = false;
  isLose = true;
  nameObj->SetActive(false);
  Shot("Die");
}

void Racer::RunWinAnim() {
  Halt();
  SetAnimationBody(Utils::GetRandom(State::Dances));
  Shot("YeahMarbles");
}

void Racer::Halt() {
  // With isPlay false, OnFixedStep() no longer overwrites the halted velocity.
  isPlay = canRun = false;
  speed = pacing.minSpeed;
  rig->Halt();
  dust->Stop();
  ske->ClearTracks();
}

void Racer::ComeBackAt(Vec2 position) {
  remains->ResertPostEff();
  isLose = false;
  nameObj->SetActive(true);
  rig->Halt();
  node->SetPosition(position);
  // Die() left both colliders off, so the walking one comes on only at the new place, not inside
  // the trap being left.
  UseCollider(colliderWalk);
  StandIdle();
}

}  // namespace nine
