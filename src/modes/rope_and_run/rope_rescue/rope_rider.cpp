/*
 * Carries a rider along a list of waypoints and reports to GameRopeManager when it gets on and
 * off. The first enabling starts MovePeople, which brings the rider to the rope and sets
 * isSliding; from then on OnFixedStep moves it until the waypoints run out and GoHome takes over.
 * Subclasses decide what grabbing the rope, meeting a collider and arriving mean.
 */
#include "modes/rope_and_run/rope_rescue/rope_rider.h"

#include "core/effects/vibration_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"

namespace nine {
namespace {

const Vec2 kHangingOffset{-0.2f, -1.171f};
constexpr float kHangSeconds = 0.08f;
const Vec2 kBelowFirstPoint{0, -0.3f};
const Vec2 kLandingDrop{0, -0.5f};
constexpr float kWhoopChance = 0.31f;

}  // namespace

void RopeRider::Describe(Fields& fields) {
  fields.Required("rb", rb);
  fields.Required("box", box);
  fields.Required("facing", facing);
}

void RopeRider::Dismount() {
  Halt();
  // MovePeople may still be waiting for its walk to the rope; left alone, it could set isSliding
  // again after the halt.
  StopRoutines();
  CancelDelayedCalls();
  box->SetEnabled(false);
}

void RopeRider::SetHanging(Node& figure, bool hanging) {
  figure.KillTweens();
  figure.MoveLocalTo(hanging ? kHangingOffset : Vec2(), kHangSeconds);
}

Routine RopeRider::MovePeople() {
  if (IsUnderWay()) {
    // With waypointindex 3 of 5, the three points passed are dropped and joinPoint goes in front,
    // leaving joinPoint and the last two.
    waypoints.erase(waypoints.begin(), waypoints.begin() + waypointindex);
    waypoints.insert(waypoints.begin(), joinPoint);
    waypointindex = 0;
  } else {
    OnLeaveDock();
    co_await node->MoveTo(waypoints.front() + kBelowFirstPoint, AtSpeed(movespeed));
    if (Random().Chance(kWhoopChance)) Shot("Swing");
  }
  OnGrabRope();
  place = node->Position();
  isSliding = true;
}

void RopeRider::Halt() {
  isSliding = false;
  rb->Halt();
  node->KillTweens();
}

void RopeRider::CountOnRope() {
  if (!std::exchange(isCounted, true)) GameRopeManager::Instance().EnterRope();
}

void RopeRider::CountOffRope() {
  GameRopeManager& game = GameRopeManager::Instance();
  game.LeaveRope();
  if (game.PeopleOnRope() == 0) PostEvent(this, EventID::ReachedPeople);
}

void RopeRider::Land() {
  Dismount();
  Face(1);
  node->SetPosition(node->Position() + kLandingDrop);

  GameRopeManager& game = GameRopeManager::Instance();
  game.reachedpeople.push_back(node);
  game.LeaveRope();
  PostEvent(this, EventID::ReachedPeople);
}

void RopeRider::OnEnable() {
  if (std::exchange(enableFollow, true)) return;
  node->KillTweens();  // It may still be walking in.
  box->SetEnabled(true);
  // A path that was filled in beforehand is kept.
  if (waypoints.empty()) waypoints = GameRopeManager::Instance().WayPointsToMove();
  VibrationManager::Vibrate(HapticType::MediumImpact);
  CountOnRope();
  MovePeople();
}

// It goes by fixed steps, so that a slow frame cannot carry it through a saw.
void RopeRider::OnFixedStep() {
  if (!isSliding) return;
  if (waypointindex == std::ssize(waypoints)) return GoHome();

  const Vec2 from = place;
  // One step may pass several waypoints. A stride of 0.16 with the next point 0.1 away reaches it,
  // and the remaining 0.06 goes towards the one after; a gap longer than the stride makes it
  // negative and ends the loop.
  for (float stride = movespeed * kFixedStep; stride > 0 && waypointindex < std::ssize(waypoints);) {
    const Vec2 next = waypoints[size_t(waypointindex)];
    const float gap = Distance(place, next);
    place = MoveTowards(place, next, stride);
    if (gap <= stride) ++waypointindex;
    stride -= gap;
  }
  rb->velocity = (place - from) / kFixedStep;
  if (place.x != from.x) Face(place.x - from.x);
}

void RopeRider::OnTriggerEnter(Collider& other) {
  // Contacts that arrive after Dismount has disabled the box are dropped here.
  if (!IsRunning() || !box->IsEnabled()) return;
  if (other.HasTag("Player")) VibrationManager::Vibrate(HapticType::MediumImpact);
  OnMeet(other);
}

}  // namespace nine
