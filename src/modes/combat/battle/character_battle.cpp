/*
 * Runs what heroes and bots share: stride, skills, growth, being struck and the end of the match.
 * The update hooks let subclasses move only while the fighter is in play, and a handful of flags
 * decides what it may do. UseSkill() locks those flags and a delayed DelayUsingSkill() opens them
 * again. A blow goes from TakeBlow() to CheckDead(), which either breaks the shield or ends in
 * Dead(). StopFighting() cancels delayed calls and routines, so whatever must still happen
 * afterwards has to be scheduled after it.
 */
#include "modes/combat/battle/character_battle.h"

#include <cmath>

#include "core/effects/camera_controller.h"
#include "core/effects/splash_keys.h"
#include "core/effects/vibration_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"
#include "modes/combat/battle/battle_mode_manager.h"
#include "modes/combat/battle/bean_item_battle_controller.h"
#include "modes/combat/common/knife_battle_controller.h"

namespace nine {
namespace {

constexpr float kFigureScale = 0.45f;
constexpr float kStandingDash = 0.75f;  // Of a steered one.
constexpr float kReelSeconds = 0.2f;
constexpr float kFallenShadowShift = -0.5f;  // A fighter falls over backwards.

constexpr float kGrowthPerBean = 0.02f;  // On top of what the bean carries.
constexpr float kLeastGrowthToSplit = 0.05f;
constexpr float kBeanScatter = 0.5f;
constexpr int kMostCoins = 4;

constexpr float kCameraSize = 7;
constexpr float kCameraSizePerGrowth = 1.2f;

}  // namespace

void CharacterBattle::Describe(Fields& fields) {
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("characterBattleSkill", characterBattleSkill);
  fields.Required("charCollider", charCollider);
  fields.Required("charRigidBody", charRigidBody);
  fields.Required("sorter", sorter);
  fields.Optional("moveSpeed", moveSpeed);
  fields.Optional("posSpawnRasenganBall", posSpawnRasenganBall);
  fields.Optional("posArmLeftHand", posArmLeftHand);
  fields.Optional("posArmRightHand", posArmRightHand);
  fields.Optional("posLeftWeb", posLeftWeb);
  fields.Optional("posRightWeb", posRightWeb);
  fields.Optional("posSpawnShockwareHulk", posSpawnShockwareHulk);
  // Has to follow the fields above, because it uses characterBattleSkill and hands on
  // characterAnimationControl.
  UpdateComponent();
}

// Every fighter is built on one prefab, so its parts are found by name, and handed to those who need them.
void CharacterBattle::UpdateComponent() {
  mainSkeleton = node->Find("MainSkeleton")->Get<Skeleton>();
  shadow = node->Find("Shadow");
  nameDisplay = node->Find("Name");
  dust = node->Find("Dust")->Get<ParticleEmitter>();
  waypointIndicatorObj = node->Find("WaypointIndicator");
  charCanvasControl = node->GetBelow<CharacterCanvasController>();
  characterAudioController = node->Find("AudioCharacter")->Get<CharacterAudioController>();

  characterAudioController->SetupComponent();
  characterBattleSkill->SetUpComponent(this, characterAnimationControl, characterAudioController);
  const Ref<Node> shield = node->Find("skeletonShield");
  characterBattleSkill->SetShieldComponent(shield, shield->Get<Skeleton>());
}

void CharacterBattle::OnCreate() {
  for (const auto& hitbox : node->GetAllBelow<KnifeBattleController>()) hitbox->SetPlayer(node);
  // The subclass picks its skill during creation, so whatever that choice depends on must be set
  // earlier.
  SetSkill();
}

void CharacterBattle::SetupStart() {
  node->SetScale(1 + sizeInscrease);
  // ResetMoveSpeed() returns to this value, so it is taken after the fields have been read and
  // before boosts in the match.
  originalMoveSpeed = moveSpeed;
}

void CharacterBattle::OnUpdate() {
  if (IsInPlay() && canMove) Move();
}

// Unlike OnUpdate(), it does not ask for canMove, so an override of MoveVelocity() must check that
// itself. Rows are a hundredth of a unit high: y = 1.5 gives order -150 and y = 1 gives -100, so
// the lower fighter has the greater order.
void CharacterBattle::OnFixedStep() {
  if (!IsInPlay()) return;
  // Half way between two rows, a fighter takes the even one.
  sorter->SetOrderLayer(-int(std::nearbyint(node->Position().y * 100)));
  MoveVelocity();
}

// --- Moving

void CharacterBattle::AnimateStride(std::span<const char* const> runs, float stillSpeed, float tempo) {
  const Vec2 velocity = charRigidBody->velocity;
  const bool moving = std::abs(velocity.x) >= stillSpeed || std::abs(velocity.y) >= stillSpeed;
  // Acts only when the stride changes, or the run would start over at each call. Calling
  // SetRunning(false) elsewhere therefore makes the next movement pick a fresh run.
  if (moving == isRunning) return;
  SetRunning(moving);
  moving ? characterAnimationControl->SetAnimation(Utils::GetRandom(runs), true, tempo) : Idle();
}

void CharacterBattle::SetRunning(bool running) {
  isRunning = running;
  running ? dust->Play() : dust->Stop();
}

void CharacterBattle::ReturnToIdle() {
  if (IsInPlay() && !isRunning && !isAttacking) Idle();
}

// Changes no velocity itself; Halt() is what stops the body.
void CharacterBattle::StopMove() {
  if (canMove) Idle();
}

void CharacterBattle::SetScale(float posX) {
  if (posX == 0) return;
  facingRight = posX > 0;
  // Only the figure's node is mirrored. Growth is scaled on the fighter's own node, so turning
  // round does not undo it.
  mainSkeleton->node->SetScale({kFigureScale * Facing(), kFigureScale});
}

void CharacterBattle::AddForceWithDirection(float force) {
  // Normalized in place, so GetDirectionMove() also returns the unit vector from here on. With a
  // force of 10, a steered dash gets an impulse of 10 and an unsteered one 7.5 the way the fighter
  // faces.
  directionMoveJoystick = Normalized(directionMoveJoystick);
  const bool steered = directionMoveJoystick != Vec2();
  charRigidBody->AddImpulse((steered ? directionMoveJoystick : Vec2(kStandingDash * Facing(), 0)) * force);
}

// The list must leave out the fighter itself, whose distance would be 0.
Ref<Node> CharacterBattle::GetClosestEnemy(std::span<const Ref<Node>> fighters) const {
  Ref<Node> closest;
  float nearest = 0;
  for (const Ref<Node>& fighter : fighters) {
    const float distance = Distance(node->Position(), fighter->Position());
    if (!closest || distance < nearest) {
      closest = fighter;
      nearest = distance;
    }
  }
  return closest;
}

// --- Skills

void CharacterBattle::UseSkill(ItemGameType type) {
  using enum ItemGameType;
  if (!IsInPlay() || IsBusy() || !characterBattleSkill->CheckSkillReady(type)) return;
  SetWaitSkillTime();
  Idle();

  // The shield outlasts the skill: the flag stays up until BreakShield() clears it, not until
  // DelayUsingSkill().
  if (type == Shield) shieldActivated = true;
  // Blows do not count during these two. DelayUsingSkill() sets canAim again, and so does Revive()
  // if that call was cancelled.
  if (type == Tumble || type == IronmanShockware) CharacterCanAim(false);
  if (type == Thor || type == Katana) {
    disMixSkin = true;
    SetSkinNotMix(skinID);
  }

  // Must come before CountdownSkill(), which marks the skill as not ready; the controller performs
  // only a skill that is still ready.
  characterBattleSkill->UseSkill(type);
  CountdownSkill(type);
  // StopFighting() cancels this call, so a fighter that falls in the middle of a skill is not set
  // free to move.
  After(characterBattleSkill->GetTimeSkillEnd(type), [this] { DelayUsingSkill(); });
}

void CharacterBattle::RemoveCurrentSkill() { characterBattleSkill->RemoveSkillAdd(); }

void CharacterBattle::SetWaitSkillTime() {
  canMove = canAttack = false;
  isUsingSkill = true;
  SetRunning(false);
  Halt();
}

void CharacterBattle::DelayUsingSkill() {
  Halt();
  isUsingSkill = false;
  canMove = canAttack = canAim = true;
  SetSkinIfDisMix();
}

void CharacterBattle::SetSkinIfDisMix() {
  // The flag is cleared as it is read, so a skin taken off for a skill is put back once, and other
  // skills cost no change of skin.
  if (std::exchange(disMixSkin, false)) SetSkin(skinID);
}

// --- Beans and coins

void CharacterBattle::OnTriggerEnter(Collider& other) {
  const Ref<DroppedItem> item = other.node->Get<DroppedItem>();
  // A bean or coin that is still in the air is left alone.
  if (!item || !item->IsOnGround() || isDead) return;
  if (const auto bean = other.node->Get<BeanItemBattleController>()) EatBean(*bean);
  if (const auto coin = other.node->Get<CoinIngameController>()) PickUpCoin(*coin);
}

void CharacterBattle::EatBean(BeanItemBattleController& bean) {
  bean.Collect();
  InscreaseSizeOfAnotherChar(bean.SizeInscrease());
  if (IsPlayer()) characterAudioController->PlayClip("CollectBean");
}

void CharacterBattle::InscreaseSizeOfAnotherChar(float value) {
  // A bean of 0.1 adds 0.12. For a player who had not grown yet, that gives a scale of 1.12 and a
  // camera size of 7 + 0.12 * 1.2 = 7.144.
  sizeInscrease += value + kGrowthPerBean;
  node->SetScale(1 + sizeInscrease);
  mainSkeleton->Flash();
  if (IsPlayer())
    CameraController::Instance().ChangeSizeCamera(kCameraSize + sizeInscrease * kCameraSizePerGrowth);
}

void CharacterBattle::PickUpCoin(CoinIngameController& coin) {
  // A bot takes the coin off the field too, but only the player's coins are counted.
  if (IsPlayer()) {
    characterAudioController->PlayClip("CollectCoin");
    BattleModeManager::Instance().CollectCoin(coin.CoinValue());
    coin.ActiveDisplayValueText();
  }
  coin.SetOrderLayer(OrderLayer());
  coin.Collect();
}

// All its growth, in one bean or two.
void CharacterBattle::DropBeans() const {
  const auto drop = [this](float growth) {
    const Vec2 feet = node->Position();
    const auto bean =
        ContentMgr::GetItem("Bean", feet + Random().InCircle(kBeanScatter))->Get<BeanItemBattleController>();
    bean->SetOrderLayer(OrderLayer());
    bean->SetSizeInscrease(growth);
    bean->EffectMoveItem(feet);
  };
  // Growth below 0.05 stays in one bean, and so does about half of the rest. A split of 0.2 gives
  // one bean of 0.1 to 0.2 and another with what remains, so the sum is kept. A fighter that never
  // grew drops a bean of 0, still worth 0.02 to its eater.
  if (sizeInscrease < kLeastGrowthToSplit || Random().Chance(0.5f)) return drop(sizeInscrease);
  const float larger = Random().Range(sizeInscrease / 2, sizeInscrease);
  drop(larger);
  drop(sizeInscrease - larger);
}

void CharacterBattle::DropCoins() const {
  for (int left = Random().Range(0, kMostCoins + 1); left > 0; --left)
    CoinIngameController::Drop(node->Position(), OrderLayer());
}

// --- Being struck

bool CharacterBattle::TakeBlow(const Blow& blow) {
  if (!blow.owner || blow.owner.Get() == node) return false;
  // A blow that does not count is still answered with true. The punch sound comes after this call
  // because Dead() stops all of the fighter's sounds.
  CheckDead();
  if (blow.kind == Blow::Kind::BareHand) HitWithPunch();
  return true;
}

void CharacterBattle::CheckDead() {
  // CanAim() is false while `reeling` runs, so a second hit within 0.2 seconds of the broken
  // shield does nothing.
  if (!CanAim()) return;
  mainSkeleton->Flash();
  if (shieldActivated) {
    reeling = BreakShield();
    return;
  }
  Dead();
  DropBeans();
  DropCoins();
}

Routine CharacterBattle::BreakShield() {
  shieldActivated = false;
  characterBattleSkill->DestroyShield();
  co_await Seconds(kReelSeconds);
}

void CharacterBattle::Dead() {
  isDead = true;
  StopFighting();
  ActiveCollider(false);
  ActiveWaypointIndicator(false);
  nameDisplay->SetActive(false);
  if (charCanvasControl) charCanvasControl->node->SetActive(false);

  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Die), false);
  // The shift is against the facing: -0.5 when it faces right, 0.5 when it faces left.
  shadow->SetLocalPosition({kFallenShadowShift * Facing(), 0});
  ContentMgr::Show(AnyPaintSplash(), node->Position() + Vec2(0, 2), 3);
  characterAudioController->StopAll();
  characterAudioController->PlayOneShot("Blood");
  characterAudioController->PlayOneShot("Die");

  if (IsPlayer()) {
    CameraController::Instance().ShakeCamera();
    VibrationManager::Vibrate(HapticType::Failure);
    PostEvent(this, EventID::PlayerDead);
    PostEvent(this, EventID::Lose);
  }
  // Comes last, when the fighter is already marked dead, stopped and out of collisions.
  BattleModeManager::Instance().RemoveCharacterDead(this);
}

// Drops whatever it was in the middle of.
void CharacterBattle::StopFighting() {
  // These are cleared by hand, since the calls that would have ended the stroke or skill are
  // cancelled just below.
  canMove = canAttack = isAttacking = isUsingSkill = false;
  CancelDelayedCalls();
  StopRoutines();
  characterBattleSkill->CancelAll();
  SetRunning(false);
  Halt();
}

void CharacterBattle::Revive() {
  isDead = isWin = isLose = false;
  canAim = canMove = canAttack = true;
  ActiveCollider(true);
  shadow->SetLocalPosition({});
  nameDisplay->SetActive(true);
  // Death may have cancelled the end of a skill that took the skin off, so it is put back here.
  SetSkinIfDisMix();
  Idle();

  shieldActivated = true;
  characterBattleSkill->ActiveShield();
  PostEvent(this, EventID::PlayerRevive);
}

// --- The end of the match

void CharacterBattle::Win() {
  // With isWin set the fighter is out of play: it no longer steers and blows no longer count. A
  // second call does nothing.
  if (std::exchange(isWin, true)) return;
  canMove = canAttack = false;
  ActiveWaypointIndicator(false);
  if (IsPlayer()) PostEvent(this, EventID::Win);
  DanceWhenFree();
}

Routine CharacterBattle::DanceWhenFree() {
  co_await Until([this] { return !IsBusy(); });
  ActiveCollider(false);
  Dance();
  // Comes last because it stops routines, this one among them. It also clears canMove and
  // canAttack, which the end of a skill may have set again during the wait.
  StopFighting();
}

void CharacterBattle::SetDelayWinAnim(float seconds) {
  if (std::exchange(isWin, true)) return;
  // Must come before After(), or it would cancel the dance scheduled there.
  StopFighting();
  ActiveCollider(false);
  Idle();
  After(seconds, [this] {
    Dance();
    if (IsPlayer()) PostEvent(this, EventID::Win);
  });
}

void CharacterBattle::Dance() {
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Dances), true);
  characterAudioController->PlayClip("YeahMarbles");
  if (IsPlayer()) ContentMgr::Show("Confetti", node->Position(), 3);
}

void CharacterBattle::Lose() {
  isLose = true;
  StopFighting();
}

void CharacterBattle::ActiveWaypointIndicator(bool active) {
  if (waypointIndicatorObj) waypointIndicatorObj->SetActive(active);
}

}  // namespace nine
