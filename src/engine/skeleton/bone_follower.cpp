/*
 * Places a node on a bone by carrying the bone's place through the skeleton's world transform, at
 * start and in each late update.
 */
#include "engine/skeleton/bone_follower.h"

namespace nine {

void BoneFollower::Describe(Fields& fields) {
  fields.Optional("skeleton", skeleton);
  fields.Required("bone", bone);
  fields.Optional("offset", offset);
  fields.Optional("turns", turns);
}

void BoneFollower::Follow() {
  if (!skeleton) skeleton = node->GetAbove<Skeleton>();
  if (!skeleton) return;
  const Transform place = skeleton->node->WorldTransform() * skeleton->BonePlace(bone);
  node->SetPosition(place.Point(offset));
  // The bone's x axis is brought into the parent's space before its angle is taken.
  if (turns) node->SetRotation(AngleOf(node->Parent()->WorldTransform().Inverse().Vector(place.x)));
}

}  // namespace nine
