// The zombies of Rope Rescue: those that ride the rope, and those that lie in wait for a posse.
#pragma once

#include "engine/skeleton/skeleton.h"
#include "modes/rope_and_run/rope_rescue/rope_rider.h"

namespace nine {

// Hazards pop it, and the level is lost if it gets across.
class FollowZombie final : public RopeRider {
 public:
  void Describe(Fields& fields) override;
  void Death() override;

 private:
  void OnCreate() override;
  void OnGrabRope() override;
  void OnMeet(Collider& other) override;
  void GoHome() override;

  Ref<Skeleton> figure;
  Ref<Node> shadow;
};

class LurkingZombie final : public Component {
 public:
  void Describe(Fields& fields) override;

  // From now on the others pass it by. Gives where to stand to face it.
  Vec2 Claim();
  void Finish();
  // If it is still standing: shows the player why the level is lost.
  void Gloat();

 private:
  void OnCreate() override;

  Ref<Skeleton> figure;
  Ref<Collider> lure;  // What a man touches. One on a dock has none.
};

}  // namespace nine
