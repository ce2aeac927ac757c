// Whoever slides along the rope. It waits disabled; enabling it sends it off.
#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace nine {

class RopeRider : public Component {
 public:
  void Describe(Fields& fields) override;

  // Whether it has ever set off.
  bool EnableFollow() const { return enableFollow; }

  // Struck by a hazard.
  virtual void Death() = 0;
  // Stops where it is, for good, and touches nothing more.
  void Dismount();

  // A rider's node runs along the rope, so its figure has to hang below.
  static void SetHanging(Node& figure, bool hanging);

 protected:
  // From the dock, or else by way of `joinPoint` along what is left of the path.
  Routine MovePeople();
  // Leaves off sliding, to go on later.
  void Halt();
  // Once only, however often it is asked.
  void CountOnRope();
  // Tells the far dock if that leaves the rope empty.
  void CountOffRope();
  // The end of the ride for one who is welcome there.
  void Land();
  // Hazards spare those who are still on their way to the rope.
  bool IsUnderWay() const { return waypointindex > 0; }
  void Face(float direction) { facing->SetScale({direction < 0 ? -1 : 1, 1}); }

  virtual void OnLeaveDock() {}
  virtual void OnGrabRope() = 0;
  virtual void OnMeet(Collider& other) = 0;
  virtual void GoHome() = 0;

  Ref<Collider> box;
  std::vector<Vec2> waypoints;
  int waypointindex = 0;  // How many of them it has reached.
  Vec2 joinPoint;         // Where one that starts part of the way along gets on.
  float movespeed = 8;

 private:
  void OnEnable() final;
  void OnFixedStep() final;
  void OnTriggerEnter(Collider& other) final;

  Ref<Body> rb;
  Ref<Node> facing;  // Holds the figure, and is mirrored to turn it round.

  bool enableFollow = false;
  bool isCounted = false;
  bool isSliding = false;
  Vec2 place;  // At the last fixed step.
};

}  // namespace nine
