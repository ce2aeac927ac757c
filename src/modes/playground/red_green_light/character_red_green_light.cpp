/*
 * Carries one runner through the race to one of three ends: won, lost or dead. Move and StopMove
 * only set a target; OnUpdate eases horizontalMove towards it, and OnFixedStep turns that into the
 * velocity that the dust, the legs and the scan go by. The ends all pass through LeaveRace, which
 * stops the routines and the body. Win, Lose and Dead do nothing once the state is no longer
 * Racing, and Revive sets it back.
 */
#include "modes/playground/red_green_light/character_red_green_light.h"

#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/utils/utils.h"
#include "modes/playground/common/paint_splash.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

namespace nine {
namespace {

// Compared with the squared speed, so anything under 0.00001 units a second counts as standing
// still.
constexpr float kStillSpeedSquared = 1e-10f;
constexpr float kShortestReprieve = 0.6f, kLongestReprieve = 1;  // Seconds from being seen to being hit.
constexpr float kShortestWalkOn = 3, kLongestWalkOn = 4;
constexpr float kWalkOnSpeed = 1;
constexpr float kDanceFloorDepth = 1.3f;
constexpr float kStrideSpeed = 5;  // Units a second that a planted foot travels in the run moves, at scale 1.
constexpr float kFallBack = 0.5f;  // How far behind its feet a fallen runner lies.

RedGreenLightModeManager& Manager() { return RedGreenLightModeManager::Instance(); }

}  // namespace

void CharacterRedGreenLight::Describe(Fields& fields) {
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("charCollider", charCollider);
  fields.Required("charRigidBody", charRigidBody);
  fields.Required("name", name);
  fields.Required("shadowFakeSpriteRender", shadowFakeSpriteRender);
  fields.Required("dust", dust);
  fields.Required("moveSpeed", moveSpeed);
  fields.Optional("moveDirection", moveDirection);
  fields.Optional("speedChangeHorizontalMove", speedChangeHorizontalMove);
}

// --- Running

void CharacterRedGreenLight::Move() {
  if (!IsRacing()) return;
  isSetHorizontalMove = true;
  // From a standing start the speed is 0, so the legs begin frozen and KeepStride brings them up
  // to pace.
  PlayRun(GroundSpeed());
}

void CharacterRedGreenLight::StopMove() {
  if (!IsRacing()) return;
  SlowToAStop();
  // Cleared so that KeepStride leaves the pose alone while the runner is still sliding.
  runMove = {};
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Pose), false);
}

void CharacterRedGreenLight::Idle() {
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Idle), true);
}

bool CharacterRedGreenLight::IsMoving() const {
  return LengthSquared(charRigidBody->velocity) >= kStillSpeedSquared;
}

std::string_view CharacterRedGreenLight::RunAnimation() const {
  return Utils::GetRandom(CharacterState::Run_Tindle);
}

float CharacterRedGreenLight::GroundSpeed() const { return std::abs(charRigidBody->velocity.x); }

float CharacterRedGreenLight::Stride(float speed) const {
  // The length of the world y axis is the scale of the skeleton. A smaller runner needs quicker
  // legs: at speed 1 the result is 0.2 for size 1 and 0.4 for size 0.5.
  const float size = Length(characterAnimationControl->characterSkeleton->node->WorldTransform().y);
  return speed / (kStrideSpeed * size);
}

void CharacterRedGreenLight::PlayRun(float speed) {
  runMove = RunAnimation();
  characterAnimationControl->SetAnimation(runMove, true, Stride(speed));
}

void CharacterRedGreenLight::OnUpdate() {
  // At the default of 2 a second, going from standing to full speed or back takes half a second.
  const float step = speedChangeHorizontalMove * Time().Delta();
  horizontalMove = MoveTowards(horizontalMove, isSetHorizontalMove ? 1.f : 0.f, step);
  RaiseDust(IsMoving());
  KeepStride();
}

// The legs keep pace with the ground as the runner gathers speed, so that the planted foot does not slip. A
// hero's move sets a pace of its own.
void CharacterRedGreenLight::KeepStride() {
  if (runMove.empty() || !IsRacing()) return;
  if (characterType == CharacterType::Player && Manager().waitToSpinItem) return;
  const TrackEntry current = characterAnimationControl->characterSkeleton->Current();
  // Another move may have replaced the run, and its pace must not be changed.
  if (current.MoveName() == runMove) current.SetTimeScale(Stride(GroundSpeed()));
}

void CharacterRedGreenLight::OnFixedStep() {
  // While canMove is false the velocity is left as it is, which is why LeaveRace also halts the
  // body.
  if (canMove) charRigidBody->velocity.x = moveSpeed * horizontalMove * float(moveDirection);
}

void CharacterRedGreenLight::RaiseDust(bool raised) {
  // Acts only when the value changes, so the emitter is not started again on every update.
  if (raised != std::exchange(isRaisingDust, raised)) raised ? dust->Play() : dust->Stop();
}

void CharacterRedGreenLight::LeaveRace(State outcome) {
  // Set first, so that whatever the calls below set off already finds the runner out of the race.
  state = outcome;
  Manager().RemoveCharacterFromList(this);
  // This also ends DelaySetDead, even when that routine is the caller by way of Fall; the rest of
  // Fall still runs because it awaits nothing.
  StopRoutines();
  CancelDelayedCalls();
  canMove = isSetHorizontalMove = false;
  horizontalMove = 0;
  charRigidBody->Halt();
  charCollider->SetEnabled(false);
  OnLeftRace();
}

// --- The finish

void CharacterRedGreenLight::OnTriggerEnter(Collider& other) {
  if (other.HasTag("EndLine")) Win();
}

void CharacterRedGreenLight::Win() {
  if (!IsRacing()) return;
  // Must come before WalkOn, since LeaveRace stops the routines and would end the walk too.
  Finish();
  WalkOn();
  if (characterType == CharacterType::Player) PostEvent(this, EventID::Win);
}

void CharacterRedGreenLight::Finish() {
  LeaveRace(State::Won);
  Manager().AddWinPlayer(this);
}

Routine CharacterRedGreenLight::WalkOn() {
  PlayRun(kWalkOnSpeed);
  if (characterType == CharacterType::Bot) name->SetActive(false);
  float toGo = Random().Range(kShortestWalkOn, kLongestWalkOn);

  // The far lanes would end behind the doll, so they go round in front of her.
  const Vec2 corner = Manager().danceFloor->Position() - Vec2(0, Random().Range(0.f, kDanceFloorDepth));
  if (node->Position().y > corner.y) {
    // The way to the corner counts towards the walk: with 3.5 to go and the corner 2 away, 1.5 is
    // left. If the corner is further than the whole walk, the runner stops there.
    toGo = std::max(toGo - Length(corner - node->Position()), 0.f);
    co_await node->MoveTo(corner, AtSpeed(kWalkOnSpeed)).Linear();
  }
  co_await node->MoveXTo(node->Position().x - toGo, AtSpeed(kWalkOnSpeed)).Linear();
  Celebrate();
}

void CharacterRedGreenLight::Celebrate() {
  // The dance loops; nothing here ends it.
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Dances), true);
  Shot("YeahMarbles");
}

void CharacterRedGreenLight::Lose() {
  if (!IsRacing()) return;
  LeaveRace(State::Lost);
  Idle();
}

// --- The scan

void CharacterRedGreenLight::OnTriggerStay(Collider& other) {
  // Called on every step inside the scan, so a runner who stood still at first is caught as soon
  // as it moves.
  if (other.HasTag("BossScan") && IsRacing() && IsMoving() && !Manager().AreGuardsDown()) OnSeenMoving();
}

void CharacterRedGreenLight::OnSeenMoving() {
  // Later steps of the same scan do not restart the reprieve or fire again.
  if (!caught.IsRunning()) caught = DelaySetDead();
}

// Crossing the line in the meantime stops this routine, and so saves the runner.
Routine CharacterRedGreenLight::DelaySetDead() {
  // The shot is heard now but lands 0.6 to 1 second later.
  Manager().Shoot();
  characterAnimationControl->characterSkeleton->Flash();
  co_await Seconds(Random().Range(kShortestReprieve, kLongestReprieve));
  Fall();
}

void CharacterRedGreenLight::Dead() {
  if (!IsRacing()) return;
  Manager().Shoot();
  Fall();
}

void CharacterRedGreenLight::Fall() {
  LeaveRace(State::Dead);
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Die), false);
  SplashPaint(*characterAnimationControl->characterSkeleton);
  Shot("Blood");
  Shot("Die");
  // Moves the shadow under the body, against the running direction: with moveDirection -1 it goes
  // to x 0.5.
  shadowFakeSpriteRender->SetLocalPosition({-kFallBack * float(moveDirection), 0});
  name->SetActive(false);
  if (characterType == CharacterType::Player) PostEvent(this, EventID::PlayerDead);
}

void CharacterRedGreenLight::Revive() {
  // Must come before StopMove, which does nothing for a runner out of the race. StopMove then
  // replaces the fallen animation with a pose.
  state = State::Racing;
  canMove = true;
  StopMove();
  charCollider->SetEnabled(true);
  name->SetActive(true);
  shadowFakeSpriteRender->SetLocalPosition({});
}

}  // namespace nine
