/*
 * Draws the hero's tool after the finger and marks the segments it touches as traced. Nothing
 * happens in an update unless the play area is held; beyond that, one flag allows the segment
 * check and another the movement. The check comes first, so it sees the needle where the last
 * update left it. Movement also drives the aim, the thread, the sound and the particles.
 */
#include "modes/playground/dalgona_candy/needle_controller.h"

#include "core/characters/hero_ids.h"
#include "core/data/game_data.h"
#include "engine/camera/view.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "modes/playground/dalgona_candy/segment_controller.h"

namespace nine {
namespace {

constexpr float kTipRadius = 0.05f;
constexpr float kRestingGap = 0.1f;

}  // namespace

void NeedleController::Describe(Fields& fields) {
  fields.Required("layerSegment", layerSegment);
  fields.Required("needleDoAnimation", needleDoAnimation);
  fields.Required("kunaiDoAnimation", kunaiDoAnimation);
  fields.Required("audioSource", audioSource);
  fields.Required("dragParticle", dragParticle);
  fields.Required("normalNeedle", normalNeedle);
  fields.Required("luffyHand", luffyHand);
  fields.Required("narutoKunai", narutoKunai);
  fields.Required("ironmanHand", ironmanHand);
  fields.Required("ironmanLaser", ironmanLaser);
  fields.Required("flashHand", flashHand);
  fields.Required("aim", aim);
  fields.Required("thread", thread);
}

// Four heroes bring a tool of their own.
void NeedleController::OnCreate() {
  switch (GameData::I().SkinSelectedID()) {
    case hero_id::kTaffy: return luffyHand->SetActive(true);
    // Move and StopMove reach the motion through needleDoAnimation, so the kunai's has to take its
    // place here.
    case hero_id::kSmudge: needleDoAnimation = kunaiDoAnimation; return narutoKunai->SetActive(true);
    case hero_id::kRivet: return ironmanHand->SetActive(true);
    case hero_id::kZip: return flashHand->SetActive(true);
    default: return normalNeedle->SetActive(true);
  }
}

void NeedleController::Move() {
  isCheckRaycast = true;
  needleDoAnimation->SetEnabled(true);
}

void NeedleController::StopMove() {
  isCheckRaycast = false;
  isMouseClick = false;
  needleDoAnimation->SetEnabled(false);
  SetScraping(false);
}

void NeedleController::OnUpdate() {
  if (!isClickCanMove) return;
  if (isCheckRaycast) RaycastSegment();
  if (isCanMove) CheckMove();
}

void NeedleController::RaycastSegment() {
  const auto touched = OverlapCircle(node->Position(), kTipRadius, layerSegment);
  // Any collider on the layer counts, even one that the loop passes over for want of the component
  // or the tag.
  isNeedleTriggerSegment = !touched.empty();
  for (const Ref<Collider>& collider : touched) {
    const Ref<SegmentController> segment = collider->node->Get<SegmentController>();
    if (!segment || !collider->HasTag("Segment")) continue;
    segment->TriggerSegment();
    segmentTraced.Emit(segment->node);
  }
}

void NeedleController::CheckMove() {
  if (!Input().PointerHeld()) return;
  const Vec2 finger = WindowToWorld(Input().PointerPosition());
  // Taken once, on the first held frame since StopMove cleared the flag. With the needle at x = 1
  // and the finger at 3 the offset is 2, so a finger moved to 4 gives a target of 2, and the
  // needle does not leap under the finger.
  if (!std::exchange(isMouseClick, true)) posDirection = finger - node->Position();

  const Vec2 target = finger - posDirection;
  // A frame of 0.02 seconds closes 2% of the gap. The clamp keeps a frame longer than a second
  // from overshooting the target.
  node->SetPosition(Lerp(node->Position(), target, Clamp01(Time().Delta())));
  aim->SetPosition(target);
  thread->points = {node->Position(), target};
  SetScraping(Distance(node->Position(), target) >= kRestingGap);
}

void NeedleController::SetScraping(bool scraping) {
  aim->SetActive(scraping);
  ironmanLaser->SetActive(scraping);  // It is part of Rivet's tool, and shows with no other.
  if (!scraping) {
    audioSource->Stop();
    return DisableDragParticle();
  }
  // This runs on every frame of scraping, so a sound already playing is left to go on.
  if (!audioSource->IsPlaying()) audioSource->Play();
  dragParticle->Play();
}

}  // namespace nine
