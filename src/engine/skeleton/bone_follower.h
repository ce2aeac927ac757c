// Keeps its node on a bone: a muzzle, a hitbox, the end of a rope.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace nine {

class BoneFollower final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Catches up at once, for a caller that cannot wait for the late update.
  void Follow();

  Ref<Skeleton> skeleton;  // By default the nearest above.
  std::string bone;
  Vec2 offset;  // Along the bone's own axes, in the skeleton's units.
  bool turns = false;

 private:
  void OnStart() override { Follow(); }
  void OnLateUpdate() override { Follow(); }
};

}  // namespace nine
