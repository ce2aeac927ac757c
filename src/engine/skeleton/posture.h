// Turns a pose into places: where every bone is, and which sprites to draw there. All in the rig's pixels.
#pragma once

#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "engine/skeleton/rig.h"

namespace nine {

// One sprite of a posed figure.
struct Piece {
  Sprite sprite;
  Transform place;
  Color color;
  float depth = 0;
  bool outlined = true;
};

class Posture {
 public:
  void Solve(const Rig& rig, const Pose& pose);
  const Transform& Place(int bone) const { return joints[bone].place; }

  // Back to front. `pose` is the one last solved.
  void Dress(const Rig& rig, const Pose& pose, Outfit& outfit, std::vector<Piece>& pieces) const;

 private:
  struct Joint {
    Vec2 at;
    float angle = 0;
    Vec2 scale;
    float stretch = 1;
    Transform place;
  };

  void Carry(const Rig& rig, int bone);
  void Reach(const Rig& rig, const Limb& limb, float mix, float bend);

  // Where a bone hangs from its parent, which may be stretched.
  Vec2 Offset(const Rig& rig, int bone) const;

  std::vector<Joint> joints;
};

// Needs only the rig's bones, so it serves while the rest is still being read.
Transform RestPlace(const Rig& rig, int bone);

}  // namespace nine
