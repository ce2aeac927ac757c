/*
 * Throws a knocked-out figure's head and sends it back to the pool after a fixed time. ChangeForce
 * clears the old motion, adds a random push and spin, books the return and picks the sprite; from
 * then on the fixed step limits the spin.
 */
#include "core/effects/death_effects.h"

#include "core/data/game_data.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

constexpr int kFirstBotId = 2;
constexpr float kFastestSpin = 100;  // Degrees a second.
constexpr float kFlightSeconds = 4;
constexpr float kLongestSplash = 9;

}  // namespace

void EffDeath::Describe(Fields& fields) {
  fields.Required("rigidbody2", rigidbody2);
  fields.Required("deathEffSpriteRenderer", deathEffSpriteRenderer);
  fields.Required("botSprites", botSprites);
  fields.Required("playerSprites", playerSprites);
}

void EffDeath::ChangeForce(int id) {
  const float spin = float(Random().Range(600, 900)) * Utils::GetRandom({-1.f, 1.f});
  const float side = Utils::GetRandom({1.f, 0.f, -1.f});
  // The head is pooled, so what is left of its last flight must go before the new push is added.
  rigidbody2->Halt();
  rigidbody2->gravityScale = 1;
  rigidbody2->AddImpulse({side * Random().Range(3.f, 9.f), Random().Range(3.f, 9.f)});
  rigidbody2->angularVelocity = spin;
  DelayHide();
  SetSkin(id);
}

void EffDeath::SetSkin(int id) {
  const bool isPlayer = id == kPlayerId;
  const std::vector<Sprite>& heads = isPlayer ? playerSprites : botSprites;
  const int index = isPlayer ? GameData::I().SkinSelectedID() : id - kFirstBotId;
  // Bot 2 takes entry 0 and bot 4 entry 2. The fallback is evaluated on every call, so an empty
  // list throws even if the index is never used.
  deathEffSpriteRenderer->sprite = EntryOr(heads, index, heads.at(0));
}

void EffDeath::DelayHide() { ContentMgr::Despaw(node, kFlightSeconds); }

void EffDeath::ScaleEff() {
  const float scale = Random().Range(0.1f, 1.5f);
  node->ScaleTo(scale, Random().Range(7.f, 15.f));
}

void EffDeath::ReloadLevel() {
  node->SetScale(1);
  ContentMgr::Despaw(node);
}

void EffDeath::OnFixedStep() {
  // The throw starts at 600 or more either way, so the first step cuts it to 100 and keeps its
  // direction.
  rigidbody2->angularVelocity = std::clamp(rigidbody2->angularVelocity, -kFastestSpin, kFastestSpin);
}

void DespawVFXBlood::OnEnable() {
  // OnDisable cancels this call, so a splash returned early is not pulled out of its next use.
  After(kLongestSplash, [this] { ContentMgr::Despaw(node); });
}

}  // namespace nine
