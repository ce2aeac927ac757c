/*
 * Runs one squad member from being stranded, through rescue, fighting and skills, to death,
 * revival or victory. Each frame picks a target and aims, while each physics step moves the legs
 * and the body. Both obey a shared set of flags, which skills, death and victory switch off and on
 * again. Timed changes of those flags are delayed calls, so death cancels them before it settles
 * the figure. The derived class supplies the shooting, idling and aiming.
 */
#include "modes/combat/zombie/character_zombie_base.h"

#include "engine/physics/queries.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"
#include "modes/combat/common/dropped_item.h"
#include "modes/combat/zombie/zombie_base.h"
#include "modes/combat/zombie/zombie_mode_manager.h"

namespace nine {
namespace {

constexpr float kSightRadius = 20;
constexpr float kTooClose = 2;  // A nearer zombie is shot only for want of another.
constexpr float kRegroupRadius = 1.5f;
constexpr float kStandingSpeed = 0.1f;
constexpr float kStrideSpeed = 3.5f;  // What the legs' moves keep pace with.
constexpr float kGraceSeconds = 0.2f;
constexpr float kFallenShadowShift = -0.5f;  // A gunner falls over backwards.
constexpr float kGiantScale = 0.9f;

ZombieModeManager& Manager() { return ZombieModeManager::Instance(); }

}  // namespace

void CharacterZombieBase::Describe(Fields& fields) {
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("characterSkillControl", characterSkillControl);
  fields.Required("mainSkeleton", mainSkeleton);
  fields.Required("hulkSkeleton", hulkSkeleton);
  fields.Required("charCollider", charCollider);
  fields.Required("charRigidBody", charRigidBody);
  fields.Required("sorter", sorter);
  fields.Required("shadowFakeSpriteRender", shadowFakeSpriteRender);
  fields.Required("nameDisplay", nameDisplay);
  fields.Required("leaderMark", leaderMark);
  fields.Required("helpCall", helpCall);
  fields.Optional("posSpawnShockwareHulk", posSpawnShockwareHulk);
  fields.Required("characterLayerMask", characterLayerMask);
  fields.Optional("moveSpeed", moveSpeed);
  fields.Optional("shieldReviveTime", shieldReviveTime);
}

void CharacterZombieBase::OnStart() {
  if (node->tag == kStrandedTag) Strand();
}

// --- Aiming

void CharacterZombieBase::OnUpdate() {
  if (isDead || isWin) return;
  // During a skill the old target is kept, though it may vanish in the meantime, hence the null
  // checks below.
  if (!isUsingSkill) FindEnemy();
  directionMoveJoystick = Manager().DirectionMoveJoystick();
  if (canShoot && zombieTransformTarget) {
    // Called every frame while there is a target, as StopShoot is while there is none, so both
    // must bear repeated calls.
    Shoot();
  } else {
    StopShoot();
  }

  const bool isAiming = isShooting && zombieTransformTarget;
  if (isAiming) {
    aimTrans = zombieTransformTarget->Position() + kChest;
    Aim();
  }
  // With a target it faces its aim even when walking the other way; AnimateLegs then plays the
  // backward run.
  if (canMove) SetScale(isAiming ? aimTrans.x - node->Position().x : directionMoveJoystick.x);
}

void CharacterZombieBase::FindEnemy() {
  const Vec2 here = node->Position();
  listZombieFinded.clear();
  for (const Ref<Collider>& collider : OverlapCircle(here + kChest, kSightRadius, characterLayerMask)) {
    const Ref<ZombieBase> zombie = ZombieBase::On(*collider->node);
    if (zombie && zombie->IsInView()) listZombieFinded.emplace_back(zombie->node);
  }

  const auto distance = [here](const Ref<Node>& zombie) { return Distance(here, zombie->Position()); };
  const auto isTooClose = [&](const Ref<Node>& zombie) { return distance(zombie) < kTooClose; };
  // With zombies at 1 and 5, the one at 1 is dropped and the one at 5 is shot. With zombies at 1
  // and 1.5 all are too close, so both stay and the one at 1 is chosen.
  if (!std::ranges::all_of(listZombieFinded, isTooClose)) std::erase_if(listZombieFinded, isTooClose);

  // Keeps the present target while it is still listed, so that the aim does not jump whenever
  // another zombie comes slightly nearer.
  if (std::ranges::find(listZombieFinded, zombieTransformTarget) != listZombieFinded.end()) return;
  zombieTransformTarget =
      listZombieFinded.empty() ? nullptr : std::ranges::min(listZombieFinded, {}, distance);
}

void CharacterZombieBase::SetScale(float side) { FaceSide(*mainSkeleton->node, side); }

// --- Walking

void CharacterZombieBase::OnFixedStep() {
  // A skill must be left out here, or Steer would overwrite the velocity that a tumble's impulse
  // has just given.
  if (isDead || isWin || !canMove || isUsingSkill) return;
  AnimateLegs();
  Steer();
}

void CharacterZombieBase::AnimateLegs() {
  const Vec2 velocity = charRigidBody->velocity;
  if (std::abs(velocity.x) < kStandingSpeed && std::abs(velocity.y) < kStandingSpeed) {
    // Idle is called once, on the step in which the run ends, and not on every step of standing
    // still.
    if (std::exchange(isRunning, false)) Idle();
    return;
  }

  isRunning = true;
  // Facing right (1) with a velocity of -4 gives -4, which is below -0.1, so the legs run
  // backwards.
  const bool isBackwards = velocity.x * Facing() < -kStandingSpeed;
  // At the default speed of 4 the legs play at 4 / 3.5, about 1.14 times their own pace, so that
  // the feet do not seem to slide.
  characterAnimationControl->SetAnimation(isBackwards ? CharacterState::RunBackLeg : CharacterState::RunLeg,
                                          true, moveSpeed / kStrideSpeed);
  // The gun track belongs to shooting first; the running pose fills it only when it is empty.
  if (!isShooting && !mainSkeleton->Current(kGunTrack))
    characterAnimationControl->AddAnimation(characterAnimationControl->runGunAnimationReference.at(skinID),
                                            true, kGunTrack);
}

void CharacterZombieBase::Steer() {
  Vec2 heading = directionMoveJoystick;
  const Vec2 toSquad = Manager().GetPosPlayerFollowRb() - node->Position();
  // Members drift back together only when the joystick is released and they are not shooting. The
  // radius leaves them some slack, and also keeps a zero vector from being normalized.
  if (!isShooting && heading == Vec2() && Length(toSquad) > kRegroupRadius) {
    heading = Normalized(toSquad);
    SetScale(heading.x);
  }
  charRigidBody->velocity = heading * moveSpeed;
}

// Stops whatever it was doing, and leaves the whole skeleton to the next move.
void CharacterZombieBase::StandDown() {
  // canAim is left alone, so a figure that stands still for a skill can still be hit.
  canMove = canShoot = isRunning = isShooting = false;
  charRigidBody->Halt();
  characterAnimationControl->ClearTrack();
}

// --- Coins and recruits

void CharacterZombieBase::OnTriggerEnter(Collider& other) {
  // A stranded survivor has another tag, and so gathers nothing until it is rescued.
  if (isDead || node->tag != kPlayerTag || !other.HasTag("Coin")) return;
  const Ref<CoinIngameController> coin = other.node->Get<CoinIngameController>();
  if (!coin || !coin->IsOnGround()) return;
  Shot("CollectCoin");
  Manager().CollectCoin(coin->CoinValue());
  // Must come before Collect, which starts the rise from the position set here.
  coin->ActiveDisplayValueText();
  coin->SetOrderLayer(OrderLayer());
  coin->Collect();
}

void CharacterZombieBase::OnCollisionEnter(const Collision& collision) {
  if (isDead || isWin || !collision.other.HasTag(kStrandedTag)) return;
  const Ref<CharacterZombieBase> survivor = collision.other.node->Get<CharacterZombieBase>();
  // Changes the tag at once, so a second member who touches the survivor afterwards does not add
  // it to the squad again.
  survivor->Rescue();
  Manager().AddPlayerToList(survivor);
}

void CharacterZombieBase::Strand() {
  SetTag(kStrandedTag);
  Manager().AddStranded(this);
  SetBodyType(BodyType::Static);
  helpCall->SetActive(true);
}

void CharacterZombieBase::Rescue() {
  SetTag(kPlayerTag);
  SetBodyType(BodyType::Dynamic);
  SetReady(true);
  helpCall->SetActive(false);
  Shot("Correct2");
  ContentMgr::Show("Confetti", node->Position() + kChest, 2.5f);
}

void CharacterZombieBase::TakeLeadFrom(const CharacterZombieBase& fallen) {
  currentSkillInfo = fallen.currentSkillInfo;
  characterSkillControl->TakeCooldownFrom(*fallen.characterSkillControl);
  ShowAsLeader();
}

// --- Life and death

bool CharacterZombieBase::TakeBlow(const Blow& blow) {
  if (blow.kind != Blow::Kind::Blast || node->tag != kPlayerTag) return false;
  CheckDead();
  return true;
}

void CharacterZombieBase::CheckDead() {
  // canAim is false during a tumble, after death and in the short grace after a blocked blow, so
  // blows then cost nothing.
  if (!canAim || isWin) return;
  if (!shieldActivated && !shieldRevive) return Dead();
  shieldActivated = false;
  // Both shields share one bubble, which has to stay up while the revival shield lasts.
  if (!shieldRevive) characterSkillControl->DestroyShield();
  // Without these 0.2 seconds, a second blast close behind the first could kill the figure whose
  // shield has just broken.
  DelayCanAim(kGraceSeconds);
}

void CharacterZombieBase::DelayCanAim(float seconds) {
  canAim = false;
  After(seconds, [this] { canAim = true; });
}

void CharacterZombieBase::Dead() {
  // Later calls stop here, so the squad loses each member once and the event is posted once per
  // death.
  if (std::exchange(isDead, true)) return;
  canAim = false;
  // A waiting call could otherwise set canAim again, or make the dead figure ready when its skill
  // time runs out.
  CancelDelayedCalls();
  StopRoutines();
  StandDown();
  zombieTransformTarget = nullptr;
  charCollider->SetEnabled(false);
  nameDisplay->SetActive(false);
  // Brings the body back if the giant was out, as the death animation plays on the body.
  DisableHulkShockware();

  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Die), false);
  Shot("Blood");
  Shot("Die");
  ContentMgr::Show("Blood0", node->Position() + kChest, 2);
  // Kept for Revive, which puts the shadow back under the feet. A figure facing right has it moved
  // by -0.5, towards its back.
  posShadowFakeSaved = shadowFakeSpriteRender->LocalPosition();
  shadowFakeSpriteRender->SetLocalPosition(posShadowFakeSaved + Vec2(Facing() * kFallenShadowShift, 0));

  Manager().RemovePlayerToList(this);
  PostEvent(this, EventID::PlayerDead);
}

void CharacterZombieBase::Revive() {
  // isUsingSkill is cleared here because Dead cancelled the call that would have done it; left
  // set, it would block every later skill.
  isDead = isUsingSkill = false;
  SetReady(true);
  // Has to come before the shield's timer is started below, or that timer would be cancelled with
  // the rest.
  CancelDelayedCalls();
  StopRoutines();
  characterAnimationControl->ClearTrack();
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Idle), true);
  charCollider->SetEnabled(true);
  nameDisplay->SetActive(true);
  shadowFakeSpriteRender->SetLocalPosition(posShadowFakeSaved);
  PostEvent(this, EventID::PlayerRevive);

  shieldRevive = true;
  characterSkillControl->ActiveShield();
  After(shieldReviveTime, [this] { DeativeShieldRevive(); });
}

void CharacterZombieBase::DeativeShieldRevive() {
  shieldRevive = false;
  // If the skill's shield was raised in the meantime, the bubble now stands for that one and
  // stays.
  if (!shieldActivated) characterSkillControl->DestroyShield();
}

void CharacterZombieBase::CheckEndTimeCountdown() {
  if (!isDead) Win();
}

void CharacterZombieBase::Win() {
  if (std::exchange(isWin, true)) return;
  // This also clears canAim, so a winner can no longer be hurt.
  SetReady(false);
  PostEvent(this, EventID::Win);
  WaitWin();
}

Routine CharacterZombieBase::WaitWin() {
  // A skill under way is allowed to finish, so that the dance does not cut its animation short.
  co_await Until([this] { return !isUsingSkill; });
  characterSkillControl->CancelAll();
  StandDown();
  SetBodyType(BodyType::Static);
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Dances), true);
  Shot("YeahMarbles");
}

// --- Skills

void CharacterZombieBase::UseSkill() {
  if (isUsingSkill || !characterSkillControl->SkillReady() || currentSkillInfo == ItemGameType::None) return;
  isUsingSkill = true;
  // Halts the body before the skill begins, so a tumble's impulse starts from rest.
  StandDown();
  Idle();
  if (currentSkillInfo == ItemGameType::Tumble) canAim = false;
  if (currentSkillInfo == ItemGameType::Shield) shieldActivated = true;

  characterSkillControl->UseSkill(currentSkillInfo);
  // Follows the use, because the controller's own UseSkill does nothing once the skill is no
  // longer ready.
  characterSkillControl->CountdownSkill(currentSkillInfo);
  Manager().CountdownSkill(characterSkillControl->GetTimeCountdownSkill(currentSkillInfo));
  After(characterSkillControl->GetTimeSkillEnd(currentSkillInfo), [this] { DelayUsingSkill(); });
}

void CharacterZombieBase::DelayUsingSkill() {
  // Ends whatever is left of a tumble's slide.
  charRigidBody->Halt();
  // A win may have come during the skill, and then the figure must stay unready.
  SetReady(!isWin);
  isUsingSkill = false;
}

void CharacterZombieBase::AddForceWithDirection(float force) {
  // With the joystick at rest, a figure facing left and a force of 10 give (-10, 0).
  charRigidBody->AddImpulse((directionMoveJoystick == Vec2() ? Vec2(Facing(), 0) : directionMoveJoystick) *
                            force);
}

// The giant stands twice as tall as the body, so the leader's mark would sit on its face: it is put away
// until the body is back, and the giant plainly marks the leader meanwhile.
Routine CharacterZombieBase::ActiveHulkShockware() {
  mainSkeleton->node->SetActive(false);
  // The old value is kept because a second call would find the mark already hidden and forget to
  // bring it back.
  markPutAway = markPutAway || leaderMark->IsActive();
  leaderMark->SetActive(false);
  hulkSkeleton->node->SetScale({Facing() * kGiantScale, kGiantScale});
  hulkSkeleton->node->SetActive(true);
  co_await hulkSkeleton->Play(CharacterState::HulkMode6);
  DisableHulkShockware();
}

// Also called on death, whether or not the giant is out; the mark returns only if it was put away.
void CharacterZombieBase::DisableHulkShockware() {
  hulkSkeleton->node->SetActive(false);
  mainSkeleton->node->SetActive(true);
  if (std::exchange(markPutAway, false)) leaderMark->SetActive(true);
}

Vec2 CharacterZombieBase::GetPosSpawnShockwareHulk() const {
  // Falls back to the origin when the scene gives no spawn point.
  return posSpawnShockwareHulk ? posSpawnShockwareHulk->Position() : Vec2();
}

}  // namespace nine
