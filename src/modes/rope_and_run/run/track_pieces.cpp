/*
 * Reacts to the player's colliders touching pieces of the track: items pay out, belts lay their
 * successors, the checkpoint plays its animation and water steers the runner. One player can set
 * off a trigger several times, so each piece that must act once keeps a flag or checks that its
 * node is doomed.
 */
#include "modes/rope_and_run/run/track_pieces.h"

#include "core/data/game_data.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"
#include "modes/rope_and_run/run/character_run_controller.h"

namespace nine {
namespace {

constexpr float kGroundLength = 115;
constexpr Vec2 kItemHeight{0, 1.2f};
constexpr float kItemEffectSeconds = 1;

bool IsPlayer(const Collider& collider) { return collider.HasTag("Player"); }
bool IsSprinting(const Collider& collider) { return collider.node->name == "collider run"; }

}  // namespace

void SpecialItem::Describe(Fields& fields) {
  fields.Required("itemId", itemId);
  fields.Optional("coins", coins);
  fields.Optional("diamonds", diamonds);
  fields.Required("sound", sound);
  fields.Required("effect", effect);
}

void SpecialItem::OnTriggerEnter(Collider& other) {
  // Another of the player's colliders may still touch the item after Destroy, and must not be paid
  // again.
  if (!IsPlayer(other) || node->IsDoomed()) return;
  node->Destroy();
  if (coins > 0) GameData::I().AddCoin(coins);
  if (diamonds > 0) GameData::I().AddDiamond(diamonds);
  PostEvent(this, EventID::UpdateData);
  Shot(sound);
  ContentMgr::Show(effect, node->Position() + kItemHeight, kItemEffectSeconds);
}

void SpawnGround::OnTriggerEnter(Collider& other) {
  // A change of pace, or a revive, enters the trigger again.
  if (!IsPlayer(other) || std::exchange(isCopied, true)) return;
  // With belts at 0 and 115, entering the second lays one at 230 and frees the one at 0. The belt
  // underfoot stays until the next is entered.
  InstantiateAt(copy, {node->Position().x + kGroundLength, 0}, node->Parent()).Get<SpawnGround>()->previous =
      node;
  if (previous) previous->Destroy();
}

void CheckPoint::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other) && !std::exchange(isPassed, true)) animator->SetTrigger("passed");
}

void Watter::OnTriggerEnter(Collider& other) {
  // A sprint counts from the moment of entry; walking is picked up by OnTriggerStay.
  if (IsSprinting(other)) OnTriggerStay(other);
}

void Watter::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other)) return;
  CharacterRunController& runner = CharacterRunController::Instance();
  runner.up = IsSprinting(other);
  runner.down = !runner.up;
}

}  // namespace nine
