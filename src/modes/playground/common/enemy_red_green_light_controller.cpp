/*
 * Takes a guard through raising the gun, firing and standing idle, either when RopeTimeUp is
 * posted or when a game calls Shoot. The flags isShooting and isDead keep shots from overlapping,
 * and death ends a shot wherever it stands.
 */
#include "modes/playground/common/enemy_red_green_light_controller.h"

#include "core/effects/depth_sorting.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/utils/utils.h"
#include "modes/playground/common/paint_splash.h"

namespace nine {

void EnemyRedGreenLightController::Describe(Fields& fields) {
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("shadowFakeSprireRender", shadowFakeSprireRender);
  fields.Required("mainSkeleton", mainSkeleton);
  fields.Optional("deadSkeleton", deadSkeleton);
  fields.Optional("customLayer", customLayer);
}

void EnemyRedGreenLightController::OnStart() {
  RegisterListener(this, EventID::RopeTimeUp, [this] { Shoot(); });
  if (!customLayer) SetOrderLayer();
}

Routine EnemyRedGreenLightController::Shoot(Callback<> fired) {
  if (isShooting || isDead) co_return;
  isShooting = true;
  // Dying during this wait stops the routine, so neither the bang nor `fired` happens.
  co_await characterAnimationControl->UntilDone(CharacterState::EnemyRaiseGun);
  Shot("GunShot");
  fired();
  co_await characterAnimationControl->UntilDone(CharacterState::EnemyAttack);
  Idle();
}

void EnemyRedGreenLightController::Idle() {
  isShooting = false;
  characterAnimationControl->SetAnimation(CharacterState::EnemyIdle, true);
}

void EnemyRedGreenLightController::Dead() {
  isDead = true;
  // A shot still under way would otherwise go on to Idle and replace the death animation.
  StopRoutines();
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Die), false);
  SplashPaint(*mainSkeleton);
  Shot("Die");
}

void EnemyRedGreenLightController::SetOrderLayer() {
  const int order = DepthOrder(node->Position().y);
  mainSkeleton->sortingOrder = order;
  if (deadSkeleton) deadSkeleton->sortingOrder = order;
  // One step below the figure, so that the shadow is drawn behind it.
  shadowFakeSprireRender->sortingOrder = order - 1;
}

void EnemyRedGreenLightController::SetAnimationForSkeletonDead() {
  if (deadSkeleton) deadSkeleton->Play("die_red");
}

}  // namespace nine
