// What the player's runner and the rivals share. A racer cannot stop: it walks or sprints to the right until
// a trap or the finish ends its race.
#pragma once

#include <string_view>

#include "engine/particles/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton.h"
#include "modes/rope_and_run/run/racer_remains.h"

namespace nine {

// A racer's velocity is its speed times the fixed step: a speed of 100 is 2 units a second.
struct Pacing {
  void Describe(Fields& fields);

  // The speed one fixed step later.
  float Next(float speed, bool sprinting) const {
    return std::clamp(speed + (sprinting ? acceleration : -acceleration), minSpeed, maxSpeed);
  }

  float minSpeed = 0;
  float maxSpeed = 0;
  float acceleration = 15;  // In each fixed step.
};

class Racer : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsRacing() const { return isPlay; }
  bool IsDead() const { return isLose; }
  float PlateX() const { return nameObj->Position().x; }
  float Speed() const { return speed; }
  const Pacing& GetPacing() const { return pacing; }

  // Which way water would carry it.
  bool down = false;
  bool up = false;

 protected:
  // It has touched the finish, for the first time.
  virtual void Win() = 0;
  // It has been killed by that collider, and its remains are showing.
  virtual void OnKilled(Collider& hazard) = 0;

  void OnCreate() override;
  void OnFixedStep() override;

  void StandIdle();
  // Starts the legs, at a walk.
  void SetOff();
  void Sprint();
  void SlowToWalk();
  // Drops to a walk at once, for the last steps past the finish.
  void WalkOn();
  void RunWinAnim();
  // Whole again and standing there, ready to set off.
  void ComeBackAt(Vec2 position);

  Ref<Skeleton> ske;
  Ref<RacerRemains> remains;
  Ref<Node> nameObj;
  bool canRun = false;
  bool isPlay = false;
  bool isFinishing = false;

 private:
  enum Track { kBody, kLegs, kArms };

  void OnTriggerEnter(Collider& other) override;
  void Die();
  void Halt();
  void UseCollider(Ref<Node> collider);
  // Each loops a move on its own track, and leaves it alone if it is playing there already.
  void SetAnimationBody(std::string_view move) { Loop(kBody, move); }
  void SetAnimationLeg(std::string_view move) { Loop(kLegs, move); }
  void SetAnimationAirm(std::string_view move) { Loop(kArms, move); }
  void Loop(Track track, std::string_view move);
  Routine PlayInto(Track track, std::string_view move, std::string_view walk);

  Pacing pacing;
  Ref<Body> rig;
  Ref<Node> colliderRun;
  Ref<Node> colliderWalk;
  Ref<ParticleEmitter> dust;
  float speed = 0;
  bool isLose = false;
};

}  // namespace nine
