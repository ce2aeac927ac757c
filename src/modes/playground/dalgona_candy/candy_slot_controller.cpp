/*
 * Plays out the choice of a tin. The chosen one grows and glides to the origin, and only on
 * arrival sends its signal and lifts its lid. The others slide away to their marker.
 */
#include "modes/playground/dalgona_candy/candy_slot_controller.h"

#include "framework/audio/audio_manager.h"

namespace nine {
namespace {

constexpr float kMoveSeconds = 1;
constexpr float kLidHeight = 50;

}  // namespace

void CandySlotController::Describe(Fields& fields) {
  fields.Required("myCollider", myCollider);
  fields.Required("lidTrans", lidTrans);
  fields.Required("transMoveNotSelected", transMoveNotSelected);
}

Routine CandySlotController::CandySlotSelected() {
  Shot("OpenCandyBox");
  // Off before the tin moves, so that a tin on its way no longer offers a collider to hit.
  myCollider->SetEnabled(false);
  node->ScaleTo(1, kMoveSeconds).With(Ease::InOutBack);
  co_await node->MoveTo({0, 0}, kMoveSeconds).With(Ease::InOutBack);
  actionCandyMoveCenter.Emit();
  OpenCandySlot();
}

void CandySlotController::CandySlotNotSelected() {
  myCollider->SetEnabled(false);
  node->MoveTo(transMoveNotSelected->Position(), kMoveSeconds).With(Ease::InOutBack);
}

void CandySlotController::OpenCandySlot() {
  lidTrans->MoveYTo(kLidHeight, kMoveSeconds).With(Ease::InOutQuad);
}

}  // namespace nine
