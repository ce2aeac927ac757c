#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace nine {
namespace {

// Smaller differences between node and body are rounding in the chain of transforms.
constexpr float kLeastMove = 1e-4f;
constexpr float kLeastTurn = 1e-2f;

}  // namespace

void Body::Describe(Fields& fields) {
  fields.Optional("kinematic", kinematic);
  fields.Optional("mass", mass);
  fields.Optional("gravityScale", gravityScale);
  fields.Optional("damping", damping);
  fields.Optional("angularDamping", angularDamping);
  fields.Optional("fixedRotation", fixedRotation);
  fields.Optional("fast", fast);
  fields.Optional("velocity", velocity);
  fields.Optional("angularVelocity", angularVelocity);
  if (mass <= 0) fields.Fail("mass", "must be above zero");
}

void Body::OnEnable() {
  pose = previous = shown = NodePose();
  reshaped = true;
  PerRun<Physics>().Add(*this);
}

void Body::OnDisable() { PerRun<Physics>().Remove(*this); }

// The angle is that of the node's up, so that facing left by mirroring is no turn.
Body::Pose Body::NodePose() const {
  const Transform& world = node->WorldTransform();
  return {world.origin, LengthSquared(world.y) > 0 ? AngleOf(-Perpendicular(world.y)) : shown.angle};
}

// Axis by axis, so that a tween on x does not hold back a fall.
void Body::AdoptNodeMoves() {
  const Pose actual = NodePose();
  for (const int axis : {0, 1}) {
    if (std::abs(actual.position[axis] - shown.position[axis]) <= kLeastMove) continue;
    pose.position[axis] = previous.position[axis] = shown.position[axis] = actual.position[axis];
  }
  if (std::abs(AngleBetween(shown.angle, actual.angle)) > kLeastTurn) {
    pose.angle = previous.angle = shown.angle = actual.angle;
  }
}

void Body::PlaceNode(float lead) {
  const Pose target{Lerp(previous.position, pose.position, lead), Lerp(previous.angle, pose.angle, lead)};
  if (target.position != shown.position) node->SetPosition(target.position);
  if (target.angle != shown.angle) {
    const float sense = node->Parent()->WorldTransform().Mirrors() ? -1 : 1;
    node->SetRotation(node->Rotation() + sense * (target.angle - shown.angle));
  }
  shown = {node->Position(), target.angle};
}

void Body::BeforeStep() {
  const b2BodyType type = kinematic ? b2_kinematicBody : b2_dynamicBody;
  reshaped |= solver->GetType() != type || solver->IsFixedRotation() != fixedRotation;
  solver->SetType(type);
  solver->SetFixedRotation(fixedRotation);
  if (std::exchange(reshaped, false)) Weigh();

  if (solver->GetGravityScale() != gravityScale) solver->SetAwake(true);
  solver->SetGravityScale(gravityScale);
  solver->SetLinearDamping(damping);
  solver->SetAngularDamping(angularDamping);
  solver->SetBullet(fast);
  Teleport(*solver, pose.position, pose.angle);
  // Setting a velocity, even the same one, would keep the body from ever falling asleep.
  if (FromBox(solver->GetLinearVelocity()) != velocity) solver->SetLinearVelocity(ToBox(velocity));
  if (Degrees(solver->GetAngularVelocity()) != angularVelocity) {
    solver->SetAngularVelocity(fixedRotation ? 0 : Radians(angularVelocity));
  }
  if (spinImpulse != 0) solver->ApplyAngularImpulse(std::exchange(spinImpulse, 0), true);
}

void Body::AfterStep() {
  previous = std::exchange(pose, {FromBox(solver->GetPosition()), Degrees(solver->GetAngle())});
  velocity = FromBox(solver->GetLinearVelocity());
  angularVelocity = Degrees(solver->GetAngularVelocity());
  PlaceNode(1);
}

// Keeps the balance that its shape gives, at the mass it was told. With no shape it turns like a small disc.
void Body::Weigh() {
  constexpr float kBareInertia = 0.1f;
  solver->ResetMassData();
  b2MassData data;
  solver->GetMassData(&data);
  data.I = data.mass > 0 ? data.I * mass / data.mass : kBareInertia * mass;
  data.mass = mass;
  solver->SetMassData(&data);
}

}  // namespace nine
