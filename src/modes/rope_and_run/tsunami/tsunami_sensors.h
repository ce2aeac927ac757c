// The triggers on a runner's feet and front, and those that lie on the course.
#pragma once

#include "engine/physics/layers.h"
#include "modes/rope_and_run/tsunami/player_tsunami.h"

namespace nine {

class CheckGroundPlayer final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override { Report(other, true); }
  void OnTriggerStay(Collider& other) override { Report(other, true); }
  void OnTriggerExit(Collider& other) override { Report(other, false); }
  void Report(const Collider& other, bool touching);

  Ref<PlayerTsunami> player;
  LayerMask whatIsGround;
};

class CheckPushPlayerTsunami final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override { Report(other, true); }
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override { Report(other, false); }
  void Report(const Collider& other, bool pushing);

  Ref<PlayerTsunami> player;
  LayerMask whatIsObstacal;
};

// A runner that enters it jumps.
class TriggerJump final : public Component {
  void OnTriggerEnter(Collider& other) override;
};

// Marks the place just beyond the left edge of the view.
class TriggerDead final : public Component {
  void OnStart() override;
};

}  // namespace nine
