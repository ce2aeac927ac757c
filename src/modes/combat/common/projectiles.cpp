/*
 * Launches projectiles with a single impulse and ends them at a wall or, unless they pierce, at
 * the first combatant who takes the blow. Whatever the cause, the end goes through DestroyBullet,
 * which plays the kind's own Burst and then destroys the node.
 */
#include "modes/combat/common/projectiles.h"

#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"

namespace nine {
namespace {

constexpr float kBallGrowth = 2;
constexpr float kBallGrowthSeconds = 1.5f;

}  // namespace

void BulletBattleController::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("dame", dame);
  fields.Required("rb", rb);
  fields.Required("myCollider", myCollider);
  fields.Required("order", order);
}

void BulletBattleController::SetOrderLayer(int value) { order->SetSortingOrder(value); }

// The node must be turned before this call, as its rotation is read once, here.
void BulletBattleController::MoveBullet() { rb->AddImpulse(Direction(node->WorldRotation()) * speed); }

void BulletBattleController::DestroyBullet() {
  if (node->IsDoomed()) return;
  Burst();
  node->Destroy();
}

void BulletBattleController::OnTriggerEnter(Collider& other) {
  if (node->IsDoomed()) return;  // It lingers to the end of the frame, and may touch more in that time.
  // Tested before piercing, so a wall stops the ball of smoke too.
  if (other.HasTag(kWallTag)) return DestroyBullet();
  // Strike comes first in the condition, so a piercing shot still deals its blow.
  if (Strike(other, {Blow::Kind::Projectile, character, dame}) && !Pierces()) DestroyBullet();
}

void RasenganBallController::SetStartBall(float scale, Vec2 heading) {
  myCollider->SetEnabled(false);
  direction = heading;
  node->KillTweens();
  node->SetScale(scale);
  // Started at scale 1, it reaches 3 after 1.5 seconds unless it is destroyed sooner.
  node->ScaleTo(scale + kBallGrowth, kBallGrowthSeconds).With(Ease::InOutQuint);
}

void RasenganBallController::MoveBullet() {
  myCollider->SetEnabled(true);
  rb->AddImpulse(direction * speed);
}

void RasenganBallController::Burst() {
  const Ref<Node> impact = ContentMgr::Show("RasenganBallImpact", node->Position(), 2);
  // The ball may end before it is fully grown, so the impact copies its present size.
  impact->SetScale(node->Scale());
  impact->Get<SortingOrderParticle>()->SetSortingOrderByPosition();
}

void WebBulletController::Burst() {
  Shot("Spiderman_shooted");
  ContentMgr::Show("HitSpark", node->Position(), 1);
}

void BulletController::Burst() { ContentMgr::Show("BulletHit", node->Position(), 3); }

}  // namespace nine
