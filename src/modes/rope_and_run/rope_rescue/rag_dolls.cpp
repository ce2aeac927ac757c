/*
 * Gives the rag dolls their looks, their deaths and their moment of triumph. A FollowZombie rides
 * the rope until a hazard pops it or it gets home, which loses the level. A LurkingZombie waits to
 * be claimed, then is either finished or left to gloat. Both kinds share the same burst and the
 * same attack.
 */
#include "modes/rope_and_run/rope_rescue/rag_dolls.h"

#include "core/characters/character_state.h"
#include "core/effects/splash_keys.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"

namespace nine {
namespace {

constexpr int kLooks = 5;
constexpr float kSplashSeconds = 1.5f;
const Vec2 kChest{0, 0.5f};
constexpr float kLandingSeconds = 0.25f;
constexpr float kGloatPunch = 0.6f;

void DressAnyhow(Skeleton& doll) { doll.SetSkins({std::to_string(Random().Range(1, kLooks + 1))}); }

void Attack(Skeleton& doll) {
  doll.Play(CharacterState::ZombieAttack.front(), {.loop = true});
  Shot("ZombieAttackOneHand");  // As its attack is heard in the Zombie mode.
}

void Pop(const Skeleton& doll) {
  ContentMgr::Show(AnyMouldSplash(), doll.node->Position() + kChest, kSplashSeconds);
  Shot("ZombieDie");
}

}  // namespace

void FollowZombie::Describe(Fields& fields) {
  RopeRider::Describe(fields);
  fields.Required("figure", figure);
  fields.Required("shadow", shadow);
}

void FollowZombie::Death() {
  // Two hazards can strike in the same frame, and the second must not count the doll off the rope
  // again.
  if (node->IsDoomed()) return;
  Dismount();
  // Shown while the doll still exists, since the burst is placed by its position.
  Pop(*figure);
  node->Destroy();
  CountOffRope();
}

void FollowZombie::OnCreate() { DressAnyhow(*figure); }

void FollowZombie::OnGrabRope() {
  shadow->SetActive(false);
  figure->Play("mode7_rope2", {.loop = true});
  SetHanging(*figure->node, true);
}

void FollowZombie::OnMeet(Collider& other) {
  if (other.HasTag("Enemy") && IsUnderWay()) Death();
}

void FollowZombie::GoHome() {
  GameRopeManager& game = GameRopeManager::Instance();
  // The loss is decided before the landing is played, so nothing that happens meanwhile can turn
  // it into a win.
  game.CheckZombieMoveToTarget();
  Land();
  SetHanging(*figure->node, false);
  // Up to 1 unit to the right of lastpos, so that several arrivals do not stand in one spot.
  node->MoveTo(game.lastpos->Position() + Vec2(Random().Range(0.f, 1.f), 0), kLandingSeconds);
  Attack(*figure);
}

void LurkingZombie::Describe(Fields& fields) {
  fields.Required("figure", figure);
  fields.Optional("lure", lure);
}

Vec2 LurkingZombie::Claim() {
  // Needs a lure, so it is for those along the way and not for those on a dock.
  lure->SetEnabled(false);
  return lure->node->Position();
}

void LurkingZombie::Finish() {
  Pop(*figure);
  node->SetActive(false);
}

void LurkingZombie::Gloat() {
  // Finish switches the node off, so one that has been beaten stays silent here.
  if (!IsRunning()) return;
  node->Punch(kGloatPunch);
  Attack(*figure);
}

void LurkingZombie::OnCreate() { DressAnyhow(*figure); }

}  // namespace nine
