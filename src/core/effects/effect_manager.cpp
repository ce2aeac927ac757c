/*
 * Takes the splash and the head of a knock-out from the pool, and keeps one sword flash that is
 * made on first use, then moved and switched on or off.
 */
#include "core/effects/effect_manager.h"

#include "core/effects/death_effects.h"
#include "framework/pool/content_mgr.h"

namespace nine {
namespace {

constexpr float kSplashSeconds = 1.5f;

}  // namespace

void EffectManager::Describe(Fields& fields) {
  fields.Optional("SwordHitPrefab", swordHitPrefab);
  fields.Optional("vfx_Bomb", vfx_Bomb);
  fields.Optional("people", people);
  fields.Optional("peopleMenKillZombie", peopleMenKillZombie);
  fields.Optional("peopleGirlKillZombie", peopleGirlKillZombie);
  fields.Optional("zombie", zombie);
  fields.Optional("enemy", enemy);
}

void EffectManager::CreateBloodEffect(Vec2 position, int idSkin, float scale) {
  // Splash and head are checked separately, so either still appears when the pool has none of the
  // other.
  if (const Ref<Node> splash = ContentMgr::Show("Blood", position, kSplashSeconds)) splash->SetScale(scale);
  if (const Ref<Node> head = ContentMgr::GetItem("EffDeath", position)) {
    // Set on every take, as ScaleEff may have left a pooled head at another size.
    head->SetScale(scale);
    head->Get<EffDeath>()->ChangeForce(idSkin);
  }
}

Node& EffectManager::GetSwordHit(Vec2 position) {
  if (!swordHit) swordHit = &InstantiateAt(swordHitPrefab, position);
  swordHit->SetPosition(position);
  swordHit->SetActive(true);
  return *swordHit;
}

void EffectManager::DisableSwordHit() {
  // Before the first GetSwordHit there is no flash to hide.
  if (swordHit) swordHit->SetActive(false);
}

}  // namespace nine
