// One of the crowd, or of the stranded, on the way across.
#pragma once

#include "modes/rope_and_run/rope_rescue/rope_rider.h"
#include "modes/rope_and_run/rope_rescue/set_animation_player.h"

namespace nine {

class Follow final : public RopeRider {
 public:
  void Describe(Fields& fields) override;
  void Death() override;

  // For one who is stranded: falls in behind, along the rest of the rescuer's path.
  void Join(Follow& rescuer);

 private:
  void OnLeaveDock() override;
  void OnGrabRope() override { setAnimation->SetState(HumanState::Rope); }
  void OnMeet(Collider& other) override;
  void GoHome() override;
  Routine LineUp();

  Ref<SetAnimationPlayer> setAnimation;
  int countHelp = 0;  // How many it has picked up.
};

}  // namespace nine
