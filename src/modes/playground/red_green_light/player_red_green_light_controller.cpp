/*
 * Applies the player's instant power-ups by setting a few fields that are read later, when the
 * runner is seen moving. OnSeenMoving weighs isInvisible first, then shieldCount, and leaves an
 * unprotected runner to the base class. shieldDestroyed ties a hit to one pass of the scan, and
 * OnTriggerExit clears it when that pass is over.
 */
#include "modes/playground/red_green_light/player_red_green_light_controller.h"

#include "core/characters/hero_ids.h"
#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"

namespace nine {
namespace {

constexpr int kBastion = 9;
constexpr float kBoulderScale = 1.2f;
constexpr float kShrunkScale = 0.4f;
constexpr float kShrinkSeconds = 0.5f;
// Still above zero, so the shield holds, but no longer 1, so RunAnimation stops showing it as new.
constexpr int kDentedShield = 10;
constexpr float kShieldBreakSeconds = 1;

}  // namespace

void PlayerRedGreenLightController::Describe(Fields& fields) {
  CharacterRedGreenLight::Describe(fields);
  fields.Required("heroMoves", heroMoves);
  fields.Required("skeletonGhost", skeletonGhost);
  fields.Required("skeletonShield", skeletonShield);
}

void PlayerRedGreenLightController::OnCreate() { SetSkin(GameData::I().SkinSelectedID()); }

void PlayerRedGreenLightController::SetSkin(int id) {
  DressAsHero(*characterAnimationControl->characterSkeleton, id);
  // The scale is set for every hero, so that changing from Boulder to another brings the size back
  // to 1.
  node->SetScale(id == hero_id::kBoulder ? kBoulderScale : 1);
}

std::string_view PlayerRedGreenLightController::RunAnimation() const {
  const bool holdsUpLeaf = shieldCount == 1 && GameData::I().SkinSelectedID() == kBastion;
  return holdsUpLeaf ? CharacterState::CaptainShield : CharacterRedGreenLight::RunAnimation();
}

void PlayerRedGreenLightController::UpdateSpeed(float multiple) {
  skeletonGhost->ghosting = true;
  // Multiplies the current speed, so calls add up: two with 2 make the runner four times as fast.
  moveSpeed *= multiple;
}

void PlayerRedGreenLightController::ActiveShield() {
  shieldCount = 1;
  skeletonShield->node->SetActive(true);
  skeletonShield->Play("spawn");
  skeletonShield->Queue("idle", {.loop = true});
}

void PlayerRedGreenLightController::Invisible() {
  isInvisible = true;
  node->ScaleTo(kShrunkScale, kShrinkSeconds);
  // 1 / 0.4 is 2.5, which cancels the shrinking of the node over the same half second.
  name->ScaleTo(1 / kShrunkScale, kShrinkSeconds);  // So that the player can still be found.
}

void PlayerRedGreenLightController::Attack() {
  StopMove();
  isInvisible = true;
  RedGreenLightModeManager::Instance().Shoot();
}

void PlayerRedGreenLightController::OnSeenMoving() {
  // Checked ahead of the shield, so an unseen runner does not get it dented.
  if (isInvisible) return;
  if (shieldCount <= 0) return CharacterRedGreenLight::OnSeenMoving();
  // A scan may report the runner many times while it passes; after the first report the rest do
  // nothing.
  if (std::exchange(shieldDestroyed, true)) return;

  ContentMgr::Show("ShieldBreak", node->Position() + Vec2(0, 1), 2 * kShieldBreakSeconds);
  Shot("DestroyShield");
  // Until this runs shieldCount stays as it was, so a new leaf is still held up while it breaks.
  AfterReal(kShieldBreakSeconds, [this] { shieldCount = kDentedShield; });
}

void PlayerRedGreenLightController::OnTriggerExit(Collider& other) {
  if (other.HasTag("BossScan")) shieldDestroyed = false;
}

}  // namespace nine
