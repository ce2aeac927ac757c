// Makes a node move by velocity and, if it is dynamic, fall and bump into solid colliders. Its shape is the
// colliders on its node and below. Moving the node by hand moves the body too, passing through whatever is
// there.
#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace nine {

class Body final : public Component {
 public:
  void Describe(Fields& fields) override;

  void AddImpulse(Vec2 impulse) { velocity += kinematic ? Vec2() : impulse / mass; }
  // Counter-clockwise. How much it spins the body depends on its shape.
  void AddSpinImpulse(float impulse) { spinImpulse += impulse; }
  void Halt() {
    velocity = {};
    angularVelocity = 0;
  }

  // All of these may be changed at any time.
  Vec2 velocity;              // Units per second.
  float angularVelocity = 0;  // Degrees per second.
  bool kinematic = false;     // Moves by its velocity alone: nothing pushes it and it does not fall.
  float gravityScale = 1;
  float damping = 0;  // Roughly the share of its speed that it loses per second.
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  bool fast = false;  // Never tunnels through other dynamic bodies. Costly.

 private:
  friend class Physics;
  friend class Collider;

  struct Pose {
    Vec2 position;
    float angle = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  Pose NodePose() const;
  Transform Frame() const { return Transform::From(pose.position, pose.angle); }
  void AdoptNodeMoves();
  void PlaceNode(float lead);
  void BeforeStep();
  void AfterStep();
  void Weigh();

  float mass = 1;
  float spinImpulse = 0;
  b2Body* solver = nullptr;
  bool reshaped = true;
  Pose pose;      // After the last step.
  Pose previous;  // Before it.
  Pose shown;     // Where we last put the node. If it is elsewhere now, the game moved it.
};

}  // namespace nine
