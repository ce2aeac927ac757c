// One of the posse on the way across. The first to meet a rag doll stops to deal with it, and the first to
// arrive decides the level.
#pragma once

#include "modes/rope_and_run/rope_rescue/rag_dolls.h"
#include "modes/rope_and_run/rope_rescue/set_animation_player.h"

namespace nine {

class FollowKillZombie final : public RopeRider {
 public:
  void Describe(Fields& fields) override;
  void Death() override;

 private:
  void OnLeaveDock() override;
  void OnGrabRope() override { setAnimation->SetState(HumanState::Rope); }
  void OnMeet(Collider& other) override;
  void GoHome() override;

  Routine TriggerZombie(Ref<LurkingZombie> zombie);
  Routine ContinueMove();
  void SetOffBomb(Node& bomb);
  Routine WalkToGirl();
  void CheckWin();

  Ref<SetAnimationPlayer> setAnimation;
  bool checkKill = false;  // Busy with a rag doll.
};

}  // namespace nine
