/*
 * Gives the shared zombie its numbers, its skin and its fall. A type is drawn on creation, and
 * SetType turns it into speed, warning and skin; Collapse looks at it again to decide whether
 * death also brings a blast. The attack object is switched by the base class during a strike, and
 * ZombieAttackCollider passes its touch on to the squad member.
 */
#include "modes/combat/zombie/zombie_controller.h"

#include "core/characters/character_skin_path.h"
#include "core/effects/camera_controller.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/utils.h"
#include "modes/combat/zombie/character_zombie_base.h"

namespace nine {
namespace {

constexpr float kBoomChance = 0.05f;
constexpr float kBoomSpeed = 4;
constexpr float kCorpseSeconds = 4;

}  // namespace

ZombieController::ZombieController()
    : ZombieBase({.reach = 1,
                  .strideSpeed = 2.25f,
                  .fallenShadowShift = 0.5f,
                  .leastCoins = 0,
                  .mostCoins = 1,
                  .deathSound = "ZombieDie"}) {}

void ZombieController::Describe(Fields& fields) {
  ZombieBase::Describe(fields);
  fields.Required("attackObject", attackObject);
  fields.Required("blastWarning", blastWarning);
}

void ZombieController::OnCreate() {
  ZombieBase::OnCreate();
  // The hitbox must be off until a strike turns it on, whatever state the content file left it in.
  SetHitbox(false);
  // Has to be read before SetType, which overwrites maxSpeed and, for a normal zombie, restores it
  // from here.
  normalSpeed = aiPath->maxSpeed;
  SetType(Random().Chance(kBoomChance) ? TypeZombie::Boom : TypeZombie::Normal);
}

void ZombieController::SetType(TypeZombie value) {
  type = value;
  const bool isBoom = type == TypeZombie::Boom;
  aiPath->maxSpeed = isBoom ? kBoomSpeed : normalSpeed;
  blastWarning->SetActive(isBoom);
  characterAnimationControl->SetSkin(
      isBoom ? "zombie_boom" : std::to_string(CharacterSkinPath::ZombieSkin[Random().Range(1, 4)]));
}

const char* ZombieController::ChooseRun() const { return Utils::GetRandom(CharacterState::ZombieRun); }
const char* ZombieController::ChooseAttack() const { return Utils::GetRandom(CharacterState::ZombieAttack); }

void ZombieController::Collapse() {
  // Called back from the death move, so the four seconds are counted from that call and not from
  // the moment of death.
  const auto rot = [this] {
    FadeAway();
    node->DestroyAfter(kCorpseSeconds);
  };
  characterAnimationControl->SetAnimation(CharacterState::ZombieDie, false, 1, {this, rot});
  // The rest is for the exploding type alone; its warning goes out as the blast itself begins.
  if (type != TypeZombie::Boom) return;

  blastWarning->SetActive(false);
  Shot("Boom");
  CameraController::Instance().ShakeCamera();
  SpawnDynamite()->Detonate();
}

void ZombieAttackCollider::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(kPlayerTag)) return;
  // No damage is passed on: the touch only has the member run CheckDead. A collider that bears the
  // tag but has no member on its node is passed over.
  if (const Ref<CharacterZombieBase> member = other.node->Get<CharacterZombieBase>()) member->CheckDead();
}

}  // namespace nine
