/*
 * Dresses and animates one puller and takes it out of the match. StartGame puts it in its idle
 * stance, and each StartMove makes it heave once, if CanPull allows, and fall back to idle. Pulls
 * are for show: the rope moves in TugOfWarManager, and a puller rides along as a child of its
 * team. It leaves by Fall, which hands it to physics until the ground calls Dead, or by KnockOff,
 * which drops it on the spot. Being frozen and being dead are never undone.
 */
#include "modes/playground/tug_of_war/tug_player.h"

#include "core/characters/hero_ids.h"
#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "framework/utils/utils.h"
#include "modes/playground/tug_of_war/banana_tug.h"
#include "modes/playground/tug_of_war/tug_of_war_manager.h"

namespace nine {
namespace {

// Seconds.
constexpr float kChangeOfStride = 0.5f;
constexpr float kMostOutOfStep = 0.1f;
constexpr float kSplashSeconds = 1.5f;

constexpr Vec2 kGrip{0.35f, 1.44f};  // In the skeleton's units.

// How a loser leaves the edge. Those at the head of the line fly furthest, so a team does not land in one
// heap.
constexpr float kHeadOfLine = 4;
constexpr float kEndOfLine = 7;
constexpr float kHeadFlingSpeed = 3.3f;
constexpr float kEndFlingSpeed = 1.3f;
constexpr float kFlingLift = 4;

}  // namespace

void TugPlayer::Describe(Fields& fields) {
  fields.Required("animationController", animationController);
  fields.Required("mainSkeleton", mainSkeleton);
  fields.Required("body", body);
  fields.Required("shadowFakeObject", shadowFakeObject);
  fields.Required("scuff", scuff);
  fields.Optional("iceFx", iceFx);
  fields.Optional("powGoku", powGoku);
  fields.Optional("realPlayer", realPlayer);
}

void TugPlayer::OnStart() {
  RegisterListener(this, EventID::StartGame, &TugPlayer::IdleTug);
  RegisterListener(this, EventID::StartMove, [this] {
    // A second step may come before the first heave has begun; the older call is dropped so that
    // one heave shows. The random wait of up to 0.1 seconds keeps the team from moving as one.
    nextTug.Cancel();
    nextTug = After(Random().Range(0.f, kMostOutOfStep), [this] { Tug(); });
  });

  const TugOfWarManager& manager = TugOfWarManager::Instance();
  if (!manager.justClone) return SetSkin();
  BecomeHero(manager.player->Hero());
  // A double is made after StartGame has gone out, so it has to take up its stance itself.
  IdleTug();
}

// --- Looks

void TugPlayer::SetSkin() {
  // A bot leaves hero at -1, so it gets no hero's prefix on its animations.
  realPlayer ? BecomeHero(GameData::I().SkinSelectedID()) : DressAsBot(*mainSkeleton, RandomBotId());
  SetAnim();
  After(kChangeOfStride, [this] { SetAnim(); });
}

void TugPlayer::BecomeHero(int skinId) {
  hero = skinId;
  DressAsHero(*mainSkeleton, hero);
}

void TugPlayer::SetAnim() {
  animationController->SetAnimation(Utils::GetRandom(CharacterState::Run_Tindle), true);
}

void TugPlayer::ShowAura(bool shown) {
  if (powGoku) powGoku->SetActive(shown);
}

// --- Pulling

Vec2 TugPlayer::Grip() const { return mainSkeleton->node->ToWorld(kGrip); }

std::string TugPlayer::GetPrefixAnimName() const {
  // These two heroes have pulling animations of their own, found by putting the prefix before the
  // common name.
  if (hero == hero_id::kBoulder) return "hulk_";
  return hero == hero_id::kRivet ? "Ironman_" : "";
}

void TugPlayer::IdleTug() {
  if (CanPull()) animationController->SetAnimation(GetPrefixAnimName() + CharacterState::IdleTug, true);
}

void TugPlayer::Tug() {
  if (!CanPull()) return;
  // Plays once and then goes to IdleTug, which asks CanPull again, as the puller may have been
  // frozen or knocked out during the heave.
  animationController->SetAnimation(GetPrefixAnimName() + CharacterState::Tug, false, 1,
                                    {this, &TugPlayer::IdleTug});
  scuff->Get<ParticleEmitter>()->Play();
}

Routine TugPlayer::SetFreeze() {
  Shot("Freeze");
  // The pose is held first, so the puller is already still while the ice grows over it.
  SetSilk();
  iceFx->node->SetActive(true);
  co_await iceFx->Play("animation");
  // Stops the ice on its last frame, so that it stays around the puller.
  iceFx->timeScale = 0;
}

void TugPlayer::SetSilk() {
  // Stops later pulls as well, and tells Fall and Dead to keep the held pose.
  isFreeze = true;
  animationController->SetTimeScaleCurrentAnim(0);
}

// --- The end

void TugPlayer::OnTriggerEnter(Collider& other) {
  if (isShooting) return;  // Zip's dash may end over the pit, and he is back before it matters.
  if (other.HasTag("Fall")) Fall();
  if (other.HasTag(kLeftPodiumTag) || other.HasTag(kRightPodiumTag)) ActiveShadowFake(false);
}

void TugPlayer::OnTriggerStay(Collider& other) {
  // Asked for as long as the two touch, not just at first contact.
  if (other.HasTag("BananaTug")) other.node->GetAbove<BananaTug>()->CheckWin();
}

void TugPlayer::OnCollisionEnter(const Collision& collision) {
  if (!collision.other.HasTag("Ground")) return;
  body->Halt();
  ContentMgr::Show("BallSplash", node->Position(), kSplashSeconds);
  Dead();
}

void TugPlayer::Fall() {
  // The body is off until the fall, so one that is on means the fall has begun, and a second touch
  // must not fling the puller again.
  if (body->IsEnabled()) return;
  // A heave still waiting would otherwise replace the falling animation.
  CancelDelayedCalls();
  if (!isFreeze && !isDead)
    animationController->SetAnimation(Utils::GetRandom(CharacterState::TugFall), false);

  // Measured before leaving the parent, while x is still the place in the line. At 4 or less the
  // speed is 3.3, at 5.5 it is halfway at 2.3, and from 7 on it is 1.3.
  const float place = Clamp01(InverseLerp(kHeadOfLine, kEndOfLine, std::abs(node->LocalPosition().x)));
  const float speed = Lerp(kHeadFlingSpeed, kEndFlingSpeed, place);
  node->SetParent(nullptr);
  body->SetEnabled(true);
  // The sign is the opposite of x, so both sides fly towards the middle: a puller at -5 goes
  // right.
  body->velocity = {std::copysign(speed, -node->Position().x), kFlingLift};
}

void TugPlayer::KnockOff() {
  // Off the team, so the rope no longer carries the body along.
  node->SetParent(nullptr);
  Dead();
}

void TugPlayer::Dead() {
  // A puller can be shot and also hit the ground; just the first counts, so the blood and the cry
  // come once.
  if (std::exchange(isDead, true)) return;
  ContentMgr::Show("Blood", node->Position() + Vec2(0, 1), kSplashSeconds);
  CancelDelayedCalls();
  if (!isFreeze) animationController->SetAnimation(Utils::GetRandom(CharacterState::Die), false);
  Shot("Die");
}

void TugPlayer::Win() {
  CancelDelayedCalls();
  // Only Boulder has dances of his own. Rivet, who has a prefix for pulling, uses the common ones
  // here, so GetPrefixAnimName does not fit.
  const std::string prefix = hero == hero_id::kBoulder ? "hulk_" : "";
  animationController->SetAnimation(prefix + Utils::GetRandom(CharacterState::Dances), true);
}

}  // namespace nine
