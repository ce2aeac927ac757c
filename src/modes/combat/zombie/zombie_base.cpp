/*
 * Drives a zombie from creation to death. Each update retargets the nearest squad member, and
 * while the zombie may move it also turns to face the target and starts Attack once within reach.
 * Attack clears canMove, which keeps OnUpdate from starting a second one, and hands back to the
 * chase through SetFollowPlayer. Damage goes from TakeBlow to Hit to Dead, and isDead then shuts
 * off all of these paths. Derived classes supply the moves, the hitbox and the fall.
 */
#include "modes/combat/zombie/zombie_base.h"

#include <unordered_map>

#include "core/effects/splash_keys.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"
#include "modes/combat/common/dropped_item.h"
#include "modes/combat/zombie/zombie_mode_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kRestAfterAttack = 0.5f;
constexpr float kBarSeconds = 0.1f;
constexpr float kShadowFade = 1;
constexpr float kHitFlash = 0.1f;
// Counted from the start of a flash, so at least 0.18 s without white follows each 0.1 s of it.
constexpr float kBetweenFlashes = 0.28f;

constexpr Vec2 kSplashAt{0, 2};
constexpr int kBlastOrder = 5;  // Above the zombie's own.

// Every zombie that has been created and not yet destroyed, by its node.
struct ZombieRoll {
  // The key is a bare address, so OnDestroy must take the entry out; a later node at the same
  // address would otherwise find the wrong zombie.
  std::unordered_map<const Node*, Ref<ZombieBase>> byNode;
};

}  // namespace

void FaceSide(Node& figure, float side) {
  const Vec2 scale = figure.Scale();
  // A negative product means that the figure faces the other way. A side of 0 leaves it as it is,
  // so a target straight above or below causes no flip.
  if (side * scale.x < 0) figure.SetScale({-scale.x, scale.y});
}

void ZombieBase::Describe(Fields& fields) {
  fields.Required("characterAnimationControl", characterAnimationControl);
  fields.Required("aiPath", aiPath);
  fields.Required("myCollider", myCollider);
  fields.Required("mainSkeleton", mainSkeleton);
  fields.Required("shadowFakeSpriteRender", shadowFakeSpriteRender);
  fields.Required("sorter", sorter);
  fields.Required("feet", feet);
  fields.Required("canvasObject", canvasObject);
  fields.Required("fillHealthImage", fillHealthImage);
  fields.Required("voice", voice);
  fields.Optional("health", health);
}

Ref<ZombieBase> ZombieBase::On(const Node& node) {
  const auto& byNode = PerRun<ZombieRoll>().byNode;
  const auto found = byNode.find(&node);
  return found == byNode.end() ? nullptr : found->second;
}

void ZombieBase::OnCreate() {
  PerRun<ZombieRoll>().byNode.emplace(node, this);
  // Starts full, with the health from the content file or the default; SetHealth later replaces
  // both numbers.
  currentHealth = health;
  RegisterListener(this, EventID::Win, [this] { SetFollowPlayer(false); });
  RegisterListener(this, EventID::Lose, [this] { SetFollowPlayer(false); });
  // Sets the survivors of a lost fight going again. The dead stay down, since SetFollowPlayer
  // returns at once for them.
  RegisterListener(this, EventID::PlayerRevive, [this] { SetFollowPlayer(true); });
}

void ZombieBase::OnDestroy() { PerRun<ZombieRoll>().byNode.erase(node); }

// --- The chase

void ZombieBase::OnUpdate() {
  if (isDead) return;
  // Runs during an attack too, because Attack looks at the target when it ends to decide whether
  // to go on chasing.
  FindPlayer();
  if (!IsChasing() || !aiPath->target) return;
  CheckScaleWithFollow();
  CheckEnemyFollowPlayer();
}

void ZombieBase::FindPlayer() {
  aiPath->target = GetClosestEnemy(ZombieModeManager::Instance().ListPlayer());
}

Ref<Node> ZombieBase::GetClosestEnemy(const std::vector<Ref<CharacterZombieBase>>& squad) const {
  const auto distance = [this](const auto& member) {
    return Distance(node->Position(), member->node->Position());
  };
  // std::ranges::min must not be given an empty range. The null that is returned instead ends
  // OnUpdate before anything reads the target's position.
  return squad.empty() ? nullptr : std::ranges::min(squad, {}, distance)->node;
}

void ZombieBase::CheckScaleWithFollow() {
  FaceSide(*mainSkeleton->node, aiPath->target->Position().x - node->Position().x);
}

void ZombieBase::CheckEnemyFollowPlayer() {
  // The routine is kept so that BreakOffAttack can stop it halfway.
  if (Distance(node->Position(), aiPath->target->Position()) <= breed.reach) attack = Attack();
}

void ZombieBase::SetFollowPlayer(bool follow) {
  if (isDead) return;
  BreakOffAttack();
  aiPath->canMove = follow;
  if (!follow) return PlayIdle();
  // The run is played faster or slower to match the ground covered: at a speed of 4 and a stride
  // speed of 2.25 it plays at about 1.78 times its own pace.
  characterAnimationControl->SetAnimation(ChooseRun(), true, aiPath->maxSpeed / breed.strideSpeed);
}

void ZombieBase::BreakOffAttack() {
  attack.Stop();
  SetHitbox(false);
  // The sound of a blow that has already landed is left to ring out.
  if (!Time().Reached(blowLands)) voice->Stop();
}

void ZombieBase::PlayIdle() {
  characterAnimationControl->SetAnimation(Utils::GetRandom(CharacterState::Idle), true);
}

// A boss's swipe lands later than a zombie's, with the same sound, and a slam later still. Each is started so
// that it is loudest when its own blow lands, on the zombie's own voice, so that it can be cut off.
Routine ZombieBase::Attack() {
  aiPath->canMove = false;
  const std::string_view move = ChooseAttack();
  const AudioClip blow = SoundClip(move == "attack1" ? "ZombieAttackOneHand" : "ZombieAttackTwoHand");
  // The hitbox goes live on the move's event, not at its start, and stays so until the move is
  // done or the attack is broken off.
  characterAnimationControl->SetAnimationWithEvent(move, false, 1, {this, [this] { SetHitbox(true); }});
  const float lands = characterAnimationControl->GetTimeBlowAnimation(move);
  blowLands = Time().Now() + lands;
  // If the blow lands at 0.8 s and its clip is loudest at 0.3 s, the clip starts after 0.5 s. A
  // clip that needs longer than the blow does starts at once.
  if (const float ahead = lands - blow.loudest; ahead > 0) co_await Seconds(ahead);
  voice->PlayOneShot(blow);
  co_await characterAnimationControl->UntilDone();
  SetHitbox(false);
  PlayIdle();
  co_await Seconds(kRestAfterAttack);
  // Keep this as the last step: SetFollowPlayer stops the very routine that is calling it. Without
  // a target the zombie stays idle, with canMove still false.
  if (aiPath->target) SetFollowPlayer(true);
}

// --- Health

void ZombieBase::SetHealth(int value) {
  health = currentHealth = value;
  UpdateDisplayHealth();
}

bool ZombieBase::TakeBlow(const Blow& blow) {
  if (isDead) return false;
  Hit(blow.dame);
  return true;
}

void ZombieBase::Hit(int dame) {
  if (isDead) return;
  // Clamped so that overkill ends at exactly 0, which the test for death relies on: 5 damage to 3
  // health leaves 0, not -2.
  currentHealth = std::max(currentHealth - dame, 0);
  // Under a whole squad's fire, a flash for every hit would leave a boss nothing but white.
  if (Time().Reached(nextFlash)) {
    mainSkeleton->Flash(kHitFlash);
    nextFlash = Time().Now() + kBetweenFlashes;
  }
  UpdateDisplayHealth();
  if (currentHealth == 0) Dead();
}

void ZombieBase::UpdateDisplayHealth() {
  // An earlier tween still running would pull the bar towards an outdated width.
  fillHealthImage->KillTweens();
  fillHealthImage->ScaleTo({InverseLerp(0, float(health), float(currentHealth)), 1}, kBarSeconds)
      .With(Ease::InOutBack);
}

// --- Death

void ZombieBase::Dead() {
  BreakOffAttack();
  // Set before the collapse, which may set off a blast: Hit then ignores any blow that reaches
  // this zombie while it is dying, so Dead cannot run twice.
  isDead = true;
  aiPath->SetEnabled(false);
  aiPath->body->Halt();
  myCollider->SetEnabled(false);
  feet->SetActive(false);
  canvasObject->node->SetActive(false);

  Node& shadow = *shadowFakeSpriteRender->node;
  // Takes its sign from the way the figure faces: a shift of 0.5 becomes -0.5 for a mirrored one.
  const float shift = std::copysign(breed.fallenShadowShift, mainSkeleton->node->Scale().x);
  shadow.SetLocalPosition(shadow.LocalPosition() + Vec2(shift, 0));
  Shot(breed.deathSound);
  ContentMgr::Show(AnyMouldSplash(), node->Position() + kSplashAt, 2);
  SpawnCoin();
  Collapse();
  ZombieModeManager::Instance().ZombieDead();
}

void ZombieBase::FadeAway() {
  characterAnimationControl->SetFadeOpacity(0);
  shadowFakeSpriteRender->node->FadeTo(0, kShadowFade).Linear();
}

void ZombieBase::SpawnCoin() {
  // The upper bound of Range is left out of the draw, hence the 1 added: with 0 and 1 as the
  // limits, it gives no coin or one.
  for (int coins = Random().Range(breed.leastCoins, breed.mostCoins + 1); coins > 0; --coins)
    CoinIngameController::Drop(node->Position(), sorter->OrderLayer() + 1);
}

Ref<DynamiteController> ZombieBase::SpawnDynamite() {
  const auto dynamite = ContentMgr::GetItem("Dynamite", node->Position())->Get<DynamiteController>();
  dynamite->SetOrderLayer(sorter->OrderLayer() + kBlastOrder);
  // The time until it is despawned runs from here, not from the detonation, so a caller who waits
  // before detonating uses some of it up.
  ContentMgr::Despaw(dynamite->node, dynamite->GetDurationParticle());
  return dynamite;
}

}  // namespace nine
