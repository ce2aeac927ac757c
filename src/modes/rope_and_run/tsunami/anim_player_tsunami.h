// The moves of a runner in the column: legs, arms and body on a track each.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace nine {

class AnimPlayerTsunami final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("skeleton", skeleton); }

  void SetAnimStart();
  void SetAnimRun() { PlayLegs({.loop = true}); }
  // Holds the legs in mid stride.
  void SetAnimJump() { PlayLegs({.timeScale = 0}); }
  void SetAnimPush();
  void SetSortingOrder(int order) { skeleton->sortingOrder = order; }

 private:
  void PlayLegs(Playback how);

  Ref<Skeleton> skeleton;
  bool setAnimTrack = false;  // The arms and body have been stopped.
};

}  // namespace nine
