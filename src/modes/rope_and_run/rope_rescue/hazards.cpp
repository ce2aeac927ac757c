/*
 * Runs what can hurt riders: a saw that shuttles between two points, a bomb that goes off once, a
 * laser that blinks by the clock, and the link from a laser's hit to a rider's death. Bomb and
 * laser both pass what they touch through RiderOf, so a person whose RopeRider is still disabled
 * sets off neither. LaserDetect calls Death itself, while the bomb only switches its blast node on
 * for a moment.
 */
#include "modes/rope_and_run/rope_rescue/hazards.h"

#include "engine/camera/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "modes/rope_and_run/rope_rescue/rope_rider.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr float kBlastSeconds = 0.2f;
constexpr float kSmokeSeconds = 1.5f;

// Of one of the crowd, once it has set off.
Ref<RopeRider> RiderOf(const Collider& collider) {
  const Ref<RopeRider> rider = collider.HasTag("people") ? collider.node->Get<RopeRider>() : nullptr;
  return rider && rider->IsEnabled() ? rider : nullptr;
}

}  // namespace

void SawModeRope::Describe(Fields& fields) {
  fields.Required("blade", blade);
  fields.Required("track", track);
  fields.Optional("startPos", startPos);
  fields.Optional("endPos", endPos);
  fields.Optional("moveSpeed", moveSpeed);
  fields.Optional("canRotate", canRotate);
  fields.Optional("rotateTarget", rotateTarget);
  fields.Optional("rotateSpeed", rotateSpeed);
  fields.Optional("rotateLoopType", rotateLoopType);
}

void SawModeRope::Stop() {
  // The routine goes first: if it were still waiting for the blade to reach startPos, it could
  // start the endless shuttle after the tweens had been killed.
  StopRoutines();
  blade->KillTweens();
}

Routine SawModeRope::Run() {
  if (canRotate) blade->RotateTo(rotateTarget, rotateSpeed).Linear().Loop(rotateLoopType);
  // The shuttle below runs between endPos and wherever the blade stands when it begins, so the
  // blade has to be at startPos by then.
  if (blade->LocalPosition() != startPos) co_await blade->MoveLocalTo(startPos, AtSpeed(moveSpeed));
  // With equal ends the saw only spins in place, and its track gets no points.
  if (startPos == endPos) co_return;

  track->points = {startPos, endPos};
  blade->MoveLocalTo(endPos, AtSpeed(moveSpeed)).Linear().Loop(Tween::Repeat::Yoyo);
}

void BoomModeRope::Describe(Fields& fields) {
  fields.Required("collTriggerPlayer", collTriggerPlayer);
  fields.Required("attackDame", attackDame);
  fields.Required("img", img);
}

void BoomModeRope::OnTriggerEnter(Collider& other) {
  if (!collTriggerPlayer->IsEnabled() || !RiderOf(other)) return;
  // Switched off before anything else, so that a second rider cannot set it off again.
  collTriggerPlayer->SetEnabled(false);
  img->SetActive(false);
  attackDame->SetActive(true);
  After(kBlastSeconds, [this] { attackDame->SetActive(false); });

  eventBoom.Emit();
  Shot("Bomb");
  MainCamera()->Shake();
  ContentMgr::Show("VFXBomb", node->Position(), kSmokeSeconds);
}

void AutoLaser::Describe(Fields& fields) {
  fields.Required("Laser", laser);
  fields.Required("charge", charge);
  fields.Required("time1", time1);
  fields.Required("time2", time2);
  fields.Optional("timeDelay", timeDelay);
}

// It goes by the clock rather than by adding up waits, so that lasers which start in step stay in step.
Routine AutoLaser::Blink() {
  // The time at which the laser comes on. With a delay of 3 and both times 1, it is on from 3 to 4
  // and from 5 to 6, and a frame that runs late shortens the next wait instead of pushing back the
  // rest.
  for (double due = Time().Now() + timeDelay;; due += time1 + time2) {
    laser->SetOn(false);
    charge->SetScale(0);
    co_await charge->ScaleTo(1, float(due - Time().Now())).Linear();
    laser->SetOn(true);
    co_await Seconds(float(due + time1 - Time().Now()));
  }
}

void LaserDetect::OnStart() {
  allLasersInScene->hit.Connect(this, [](Collider& target) {
    const Ref<RopeRider> rider = RiderOf(target);
    if (!rider) return;
    LogDebug("death:{}", target.node->name);
    rider->Death();
  });
  // On only after the handler is connected, so that the first hit is heard too.
  allLasersInScene->SetOn(true);
}

}  // namespace nine
