/*
 * Moves the node a share of the way to its target each frame, and keeps the camera's view inside
 * the bounds if there are any.
 */
#include "engine/camera/camera_follow.h"

namespace nine {
namespace {

Vec2 KeptInside(Vec2 centre, Vec2 viewSize, const Rect& bounds) {
  for (int axis = 0; axis < 2; ++axis) {
    // How far the centre may move either way: bounds 20 wide and a view 16 wide leave 2, and a
    // wider view leaves 0, which centres it.
    const float play = std::max(0.f, bounds.Extent()[axis] - viewSize[axis]) / 2;
    centre[axis] = std::clamp(centre[axis], bounds.Centre()[axis] - play, bounds.Centre()[axis] + play);
  }
  return centre;
}

}  // namespace

void CameraFollow::Describe(Fields& fields) {
  fields.Optional("target", target);
  fields.Optional("offset", offset);
  fields.Optional("influence", influence);
  fields.Optional("smoothing", smoothing);
  fields.Optional("bounds", bounds);
  if (!node->Get<Camera>()) fields.Fail("target", "there is no Camera on this node to move");
}

// The exponential fits the share to the frame's length, so the pace does not depend on the frame
// rate.
void CameraFollow::OnAnimate() { Approach(smoothing > 0 ? 1 - std::exp(-Time().Delta() / smoothing) : 1); }

void CameraFollow::Approach(float share) {
  const auto confined = [&](Vec2 centre) {
    return bounds ? KeptInside(centre, node->Get<Camera>()->ViewSize(), *bounds) : centre;
  };
  Vec2 position = node->Position();
  if (target) position += (confined(target->Position() + offset) - position) * influence * share;
  // Confined again because the node may itself start outside, or have no target.
  node->SetPosition(confined(position));
}

}  // namespace nine
