/*
 * Works out bone places from a pose, bends limbs towards their targets and turns slots into
 * sprites to draw. Solve sets every joint afresh, parents first; Reach then alters a limb's angles
 * and stretches and has Carry place the bones below it again. Dress reads those joints, so it has
 * to follow Solve. Stretch stays out of a bone's place: it shifts children through Offset and
 * reshapes sprites in Dress, but does not distort the children.
 */
#include "engine/skeleton/posture.h"

#include <algorithm>

namespace nine {
namespace {

// Most bones are not stretched at all.
Vec2 Stretched(Vec2 v, Vec2 axis, float stretch) {
  // With axis (0, -1) and stretch 1.2, (3, -10) becomes (3, -12): what lies across the axis stays.
  return stretch == 1 ? v : v + axis * (Dot(v, axis) * (stretch - 1));
}

// The angle between sides `a` and `b` of a triangle; 0 or 180 if the sides cannot meet.
float CornerAngle(float a, float b, float opposite) {
  // The law of cosines: sides 3 and 4 opposite 5 give 90 degrees. The floor keeps a side of no
  // length from dividing by zero.
  const float cosine = (a * a + b * b - opposite * opposite) / std::max(2 * a * b, 1e-6f);
  return Degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
}

}  // namespace

void Posture::Solve(const Rig& rig, const Pose& pose) {
  joints.resize(rig.bones.size());
  for (int i = 0; i < int(joints.size()); ++i) {
    const auto value = [&](BoneValue which) { return pose[rig.Channel(i, which)]; };
    const Bone& bone = rig.bones[i];
    joints[i].at = bone.at + Vec2(value(BoneValue::X), value(BoneValue::Y));
    joints[i].angle = bone.angle + value(BoneValue::Angle);
    joints[i].scale = bone.scale * Vec2(value(BoneValue::ScaleX), value(BoneValue::ScaleY));
    joints[i].stretch = value(BoneValue::Stretch);
    Carry(rig, i);
  }
  // Limbs wait until all bones have a place, as the target may come late in the list. A limb sees
  // what those before it have moved.
  for (int i = 0; i < int(rig.limbs.size()); ++i) {
    const float mix = Clamp01(pose[rig.Channel(i, LimbValue::Mix)]);
    if (mix > 0) Reach(rig, rig.limbs[i], mix, pose[rig.Channel(i, LimbValue::Bend)]);
  }
}

Vec2 Posture::Offset(const Rig& rig, int bone) const {
  const int parent = rig.bones[bone].parent;
  return Stretched(joints[bone].at, rig.bones[parent].axis, joints[parent].stretch);
}

void Posture::Carry(const Rig& rig, int bone) {
  Joint& joint = joints[bone];
  const int parent = rig.bones[bone].parent;
  joint.place = parent < 0 ? Transform::From(joint.at, joint.angle, joint.scale)
                           : Place(parent) * Transform::From(Offset(rig, bone), joint.angle, joint.scale);
}

// Solved in the space of the limb's parent, so a squashed or mirrored figure still meets its target.
void Posture::Reach(const Rig& rig, const Limb& limb, float mix, float bend) {
  Joint& upper = joints[limb.upper];
  Joint& lower = joints[limb.lower];
  const Transform target = Place(rig.bones[limb.upper].parent).Inverse() * Place(limb.target);
  const Vec2 way = target.origin - Offset(rig, limb.upper);
  const Vec2 first = Offset(rig, limb.lower) * upper.scale;
  const Vec2 second = Offset(rig, limb.end) * lower.scale * upper.scale;

  const float distance = Length(way);
  // Two bones of 50 with a give of 1.2 stretch by 1.1 for a target 110 away, and by 1.2 for one at
  // 150, which they then fall short of. Within 100 they keep their length.
  const float give =
      std::max(1.f, std::min(distance / std::max(Length(first) + Length(second), 1e-6f), limb.give));
  const float firstLength = Length(first) * give;
  const float secondLength = Length(second) * give;
  // Two sides of 50 and a distance of 70.7 put the upper bone 45 degrees to one side of the way
  // and the lower one 45 to the other; the sign of bend picks the side.
  const float firstHeading = AngleOf(way) + bend * CornerAngle(firstLength, distance, secondLength);
  const float secondHeading = AngleOf(way) - bend * CornerAngle(secondLength, distance, firstLength);

  // A heading is where the next joint should lie, so the direction in which it lies at angle 0
  // comes off. The lower bone also turns with the upper one.
  const float upperAngle = firstHeading - AngleOf(first);
  const float lowerAngle = secondHeading - AngleOf(second) - upperAngle;
  upper.angle += mix * AngleBetween(upper.angle, upperAngle);
  lower.angle += mix * AngleBetween(lower.angle, lowerAngle);
  upper.stretch *= Lerp(1, give, mix);
  lower.stretch *= Lerp(1, give, mix);
  // Has to follow the two turns above, since the end bone inherits both angles.
  if (limb.level) joints[limb.end].angle += mix * AngleBetween(upper.angle + lower.angle, AngleOf(target.x));
  // The list runs parents first, as Carry needs the parent's new place.
  for (const int bone : limb.carried) Carry(rig, bone);
}

void Posture::Dress(const Rig& rig, const Pose& pose, Outfit& outfit, std::vector<Piece>& pieces) const {
  pieces.clear();
  for (int i = 0; i < int(rig.slots.size()); ++i) {
    const auto value = [&](SlotValue which) { return pose[rig.Channel(i, which)]; };
    const Sprite sprite = outfit.Show(i, int(value(SlotValue::Part)));
    if (!sprite || value(SlotValue::Alpha) <= 0) continue;

    const Slot& slot = rig.slots[i];
    const Joint& joint = joints[slot.bone];
    const Vec2 axis = rig.bones[slot.bone].axis;
    const Transform stretched = joint.stretch == 1
                                    ? joint.place
                                    : joint.place * Transform{Stretched({1, 0}, axis, joint.stretch),
                                                              Stretched({0, 1}, axis, joint.stretch)};
    const Color keyed{Clamp01(value(SlotValue::Red)), Clamp01(value(SlotValue::Green)),
                      Clamp01(value(SlotValue::Blue)), Clamp01(value(SlotValue::Alpha))};
    pieces.push_back({sprite, stretched * slot.place, slot.color * outfit.Tint(i) * keyed,
                      value(SlotValue::Depth), slot.outlined});
  }
  // Equal depths come out in no set order; at rest the depths are slot numbers, so they differ.
  std::ranges::sort(pieces, {}, &Piece::depth);
}

Transform RestPlace(const Rig& rig, int bone) {
  if (bone < 0) return {};
  const Bone& rest = rig.bones[bone];
  return RestPlace(rig, rest.parent) * Transform::From(rest.at, rest.angle, rest.scale);
}

}  // namespace nine
