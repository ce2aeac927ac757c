/*
 * Times the area effects of combat from their start until they hide. Those with a hitbox are first
 * told their owner, then start their animation or growth, and finally switch their own node off,
 * by a delayed call, a routine or an animation event. As the same object is used again, a start
 * has to clear what the last use left running. The blast differs: it has no hitbox or owner, and
 * strikes once by a query of the physics.
 */
#include "modes/combat/common/area_effects.h"

#include "engine/physics/queries.h"

namespace nine {
namespace {

constexpr float kQuakeSeconds = 1.5f;

}  // namespace

// --- The slash

void SlashBattleController::Describe(Fields& fields) {
  HitboxCarrier::Describe(fields);
  fields.Required("colliderTrans", colliderTrans);
  fields.Optional("scaleColliderTrans", scaleColliderTrans);
  fields.Optional("timeScaleColliderTrans", timeScaleColliderTrans);
  fields.Optional("timeDisableCollider", timeDisableCollider);
}

void SlashBattleController::EnableSlash(Ref<Node> owner) {
  // A delayed call left from an earlier slash would hide this one too soon, and an old tween would
  // fight over the scale.
  CancelDelayedCalls();
  dead->SetPlayer(owner);
  colliderTrans->KillTweens();
  colliderTrans->SetScale(0);
  colliderTrans->SetActive(true);
  colliderTrans->ScaleTo(scaleColliderTrans, timeScaleColliderTrans).Linear();
  // Counted from the start of the growth, not its end: with the defaults the ring widens for 0.3
  // seconds and stays at full size for the other 0.7.
  After(timeDisableCollider, [this] { DisableColliderWithTime(); });
}

void SlashBattleController::DisableColliderWithTime() {
  colliderTrans->SetScale(0);
  colliderTrans->SetActive(false);
  node->SetActive(false);
}

// --- The shockwaves

void ShockwareBattleController::Describe(Fields& fields) {
  HitboxCarrier::Describe(fields);
  fields.Required("animator", animator);
  fields.Required("myCollider", myCollider);
  fields.Required("shockwareParticle", shockwareParticle);
}

void ShockwareBattleController::OnCreate() {
  animator->OnEvent("DisableObject", this, &ShockwareBattleController::DisableObject);
}

void ShockwareBattleController::EnableShockware(Ref<Node> owner) {
  // The collider starts off, whatever state the last use left it in, until the animation switches
  // it on.
  myCollider->SetEnabled(false);
  dead->SetPlayer(owner);
  animator->Play("HulkShockware");
  shockwareParticle->Play();
}

void ShockwareBattleController::DisableObject() {
  myCollider->SetEnabled(false);
  node->SetActive(false);
}

void HulkShockwareBattleController::Describe(Fields& fields) {
  HitboxCarrier::Describe(fields);
  fields.Required("myCollider", myCollider);
  fields.Required("earthquakeDoAnim", earthquakeDoAnim);
}

void HulkShockwareBattleController::EnableShockware(Ref<Node> owner) {
  dead->SetPlayer(owner);
  earthquakeDoAnim->Play("HulkShockware");
  // This must come before the new routine starts, or an earlier quake's wait would end this one
  // early.
  StopRoutines();
  DisableCollider();
}

// Despite its name it first switches the collider on, and after the wait hides the whole effect.
Routine HulkShockwareBattleController::DisableCollider() {
  myCollider->SetEnabled(true);
  co_await Seconds(kQuakeSeconds);
  DisableObject();
}

void HulkShockwareBattleController::DisableObject() {
  myCollider->SetEnabled(false);
  node->SetActive(false);
}

// --- The bolt

void ThunderBattleController::Describe(Fields& fields) {
  HitboxCarrier::Describe(fields);
  fields.Required("animator", animator);
  fields.Required("thunderSpriteRender", thunderSpriteRender);
  fields.Required("mainParticleSystem", mainParticleSystem);
  fields.Required("explosionParticleSystem", explosionParticleSystem);
  fields.Optional("listSortingOrderParticle", listSortingOrderParticle);
  fields.Optional("playOnEnabled", playOnEnabled);
}

// A bolt started this way skips EnableThunder, so its owner and drawing order are not set here.
void ThunderBattleController::OnEnable() {
  if (playOnEnabled) Play();
}

void ThunderBattleController::EnableThunder(Ref<Node> owner) {
  dead->SetPlayer(owner);
  const int order = DepthOrder(node->Position().y);
  thunderSpriteRender->sortingOrder = order;
  // One above the bolt's sprite, so that the particles are drawn over it.
  for (const Ref<SortingOrderParticle>& particles : listSortingOrderParticle)
    particles->SetSortingOrder(order + 1);
  Play();
}

void ThunderBattleController::Play() {
  mainParticleSystem->Play();
  animator->Play("Thunder");
}

void ThunderBattleController::ShowExplosionThunder() {
  explosionParticleSystem->node->SetActive(true);
  explosionParticleSystem->Play();
}

// The explosion's node is switched off as well, so the next bolt from this object begins without
// it until ShowExplosionThunder.
void ThunderBattleController::DisableThunder() {
  explosionParticleSystem->node->SetActive(false);
  node->SetActive(false);
}

// The names must match the events in the animation. The second one ends the bolt: without it the
// node would stay active.
void EventAnimThunder::OnCreate() {
  const Ref<Animator> animator = node->Get<Animator>();
  animator->OnEvent("ShowExplosionThunder", this, &EventAnimThunder::ShowExplosionThunder);
  animator->OnEvent("DisableObject", this, &EventAnimThunder::DisableObject);
}

// --- The blast

void DynamiteController::Describe(Fields& fields) {
  fields.Optional("dame", dame);
  fields.Optional("radius", radius);
  fields.Optional("dectectLayermask", dectectLayermask);
  fields.Required("mainParticle", mainParticle);
  fields.Required("order", order);
}

// Anything in the layer mask within the radius is struck once per collider found, with the full
// damage at any distance. Strike passes over colliders that have no Combatant.
void DynamiteController::Detonate() {
  for (const Ref<Collider>& collider : OverlapCircle(node->Position(), radius, dectectLayermask)) {
    // One blast may set off another, which can finish a victim before this one gets to it.
    if (collider && collider->IsRunning()) Strike(*collider, {.kind = Blow::Kind::Blast, .dame = dame});
  }
}

}  // namespace nine
