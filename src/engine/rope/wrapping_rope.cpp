/*
 * Builds a TautLine round one layer's active colliders at creation, then drags its tip after the
 * end node, and puts the node back at the tip wherever that stops short.
 */
#include "engine/rope/wrapping_rope.h"

#include "engine/physics/collider.h"

namespace nine {

void WrappingRope::Describe(Fields& fields) {
  fields.Required("anchor", anchor);
  fields.Required("end", end);
  fields.Optional("obstacleLayer", obstacleLayer);
  fields.Optional("thickness", thickness);
  fields.Optional("endRadius", endRadius);
  if (thickness <= 0) fields.Fail("thickness", "must be above zero");
  // The tip moves in strides of half this, 0.125 for 0.25; with zero, DragTo would loop without
  // advancing.
  if (endRadius <= 0) fields.Fail("endRadius", "must be above zero");
}

void WrappingRope::FollowEnd() {
  if (!line->DragTo(end->Position())) end->SetPosition(line->Tip());
}

void WrappingRope::OnCreate() {
  line.emplace(anchor->Position(), endRadius);
  for (const Ref<Collider>& collider : World::Current().Root().GetAllBelow<Collider>()) {
    if (collider->node->layer != obstacleLayer || !collider->node->IsActiveInTree()) continue;
    for (const Convex& piece : collider->Shape()) line->AddObstacle(piece, thickness / 2);
  }
  FollowEnd();
}

}  // namespace nine
