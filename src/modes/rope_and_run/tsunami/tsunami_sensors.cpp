/*
 * Passes trigger contacts on to the runners and obstacles they concern, once a layer mask or name
 * and tag have let them through. Ground and push contacts become flags on the runner, which its
 * own update reads.
 */
#include "modes/rope_and_run/tsunami/tsunami_sensors.h"

#include "engine/camera/view.h"
#include "engine/physics/collider.h"
#include "modes/rope_and_run/tsunami/item_base.h"

namespace nine {
namespace {

constexpr float kBeyondTheEdge = 2;  // Units.

bool IsIn(const LayerMask& layers, const Collider& collider) {
  return layers.Has(LayerNumber(collider.node->layer));
}

}  // namespace

void CheckGroundPlayer::Describe(Fields& fields) {
  fields.Required("player", player);
  fields.Required("whatIsGround", whatIsGround);
}

void CheckGroundPlayer::Report(const Collider& other, bool touching) {
  if (IsIn(whatIsGround, other)) player->SetCheckGround(touching);
}

void CheckPushPlayerTsunami::Describe(Fields& fields) {
  fields.Required("player", player);
  fields.Required("whatIsObstacal", whatIsObstacal);
}

// This renews the flag alone. Going through Report would count the same runner again at every step
// of the contact.
void CheckPushPlayerTsunami::OnTriggerStay(Collider& other) {
  if (IsIn(whatIsObstacal, other)) player->SetCheckPush(true);
}

void CheckPushPlayerTsunami::Report(const Collider& other, bool pushing) {
  if (!IsIn(whatIsObstacal, other)) return;
  player->SetCheckPush(pushing);
  // Anything in the mask blocks the runner, but only a collider tagged as an obstacle, with an
  // ItemBase above it, counts who pushes.
  const Ref<ItemBase> item = other.HasTag("Obstacle") ? other.node->GetAbove<ItemBase>() : nullptr;
  if (item) pushing ? item->AddPeopleTarget() : item->RemovePeopleTarget();
}

void TriggerJump::OnTriggerEnter(Collider& other) {
  if (other.node->layer != "Character" || !other.HasTag("Player")) return;
  if (const Ref<PlayerTsunami> runner = other.node->Get<PlayerTsunami>()) runner->SetJumpCache();
}

// With a view 10 units wide, x is -10 / 2 - 2 = -7.
void TriggerDead::OnStart() { node->SetPosition({-VisibleWorld().Width() / 2 - kBeyondTheEdge, 0}); }

}  // namespace nine
