/*
 * Dresses a gunner as a hero and runs the blaster through animation tracks laid over the stance.
 * Shoot loops the hero's shooting move on one track and adds the held aim move on another, which
 * Aim then seeks to the angle of the target. The bullets come from the shooting move's events,
 * through SpawnBulletShoot. The flag isShooting ties these together: it picks the stance in Idle
 * and decides whether the extra tracks may be cleared.
 */
#include "modes/combat/zombie/player_zombie_controller.h"

#include "core/characters/character_skin_path.h"
#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "modes/combat/common/projectiles.h"

namespace nine {
namespace {

constexpr int kBoulder = 4;  // Who has a stance of his own.
constexpr float kSpread = 0.2f;

// This move is never played but held: it points the blaster straight down at 0 s and straight up at 1 s.
constexpr std::string_view kAimMove = "zombie_aim";
constexpr int kAimTrack = 2;

}  // namespace

void PlayerZombieController::Describe(Fields& fields) {
  CharacterZombieBase::Describe(fields);
  fields.Required("posSpawnBullet", posSpawnBullet);
}

void PlayerZombieController::OnCreate() { SetSkin(GameData::I().SkinSelectedID()); }

void PlayerZombieController::SetSkin(int id) {
  // This has to come before Idle, which picks the stance by it; Shoot later uses it as an index
  // into the shooting moves.
  skinID = HeroIndex(id);
  DressAsHero(*mainSkeleton, id);
  DressAsHero(*hulkSkeleton, id);
  Idle();
}

// Leaves skinID alone, so the stance and the shooting move stay those of the last SetSkin.
void PlayerZombieController::SetSkinNotMix(int id) {
  characterAnimationControl->SetSkin(CharacterSkinPath::CharacterPath + std::to_string(id));
}

void PlayerZombieController::Idle() {
  // While shooting, the gun and aim tracks must survive a change of stance, or the blaster would
  // drop out of the hands.
  if (!isShooting) characterAnimationControl->ClearTrackAdd();
  const char* stance = isShooting ? CharacterState::IdleLeg : CharacterState::IdleGun;
  characterAnimationControl->SetAnimation(skinID == kBoulder ? CharacterState::HulkIdleGun : stance, true);
}

// The move's events set the rate of fire.
void PlayerZombieController::Shoot() {
  if (std::exchange(isShooting, true)) return;
  CharacterAnimationController& control = *characterAnimationControl;
  control.ClearTrackAdd();
  control.AddAnimationWithEvent(control.shootZombieAnimationReference.at(skinID), true, kGunTrack, 1, {},
                                {this, &PlayerZombieController::SpawnBulletShoot});
  control.AddAnimation(kAimMove, false, kAimTrack, 0);
}

void PlayerZombieController::StopShoot() {
  // The flag is cleared before Idle runs, because Idle clears the extra tracks and takes the gun
  // stance only when it is false.
  if (!std::exchange(isShooting, false)) return;
  Idle();
  zombieTransformTarget = nullptr;
}

void PlayerZombieController::Aim() {
  const Vec2 line = aimTrans - (node->Position() + kChest);
  // The sideways distance loses its sign because mirroring the figure already takes care of left
  // and right. A target level with the chest is at 0 degrees, which seeks to 0.5 s; one at 45
  // degrees seeks to 0.75 s.
  mainSkeleton->Current(kAimTrack).Seek(InverseLerp(-90, 90, AngleOf({std::abs(line.x), line.y})));
}

void PlayerZombieController::SpawnBulletShoot() {
  if (!isShooting) return;  // The callback also hears the events of whatever is played next.
  Shot("PlasmaGunShot");
  posSpawnBullet->Follow();
  const Vec2 muzzle = posSpawnBullet->node->Position();
  // The scatter is in world units around the target, not in degrees, so the same spread bends a
  // shot at a near target more than one at a far target.
  const float angle = AngleOf(Random().InRect(Rect::Around(aimTrans, Vec2(2 * kSpread))) - muzzle);
  ContentMgr::Despaw(ContentMgr::GetItem("BulletFlash", muzzle, angle - 90), 1);
  ContentMgr::GetItem("Bullet", muzzle, angle)->Get<BulletController>()->MoveBullet();
}

}  // namespace nine
