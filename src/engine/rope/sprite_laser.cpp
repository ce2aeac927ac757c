/*
 * While on, casts a ray from the node at each fixed step, stretches the beam to where the ray ends
 * and emits the collider it met.
 */
#include "engine/rope/sprite_laser.h"

#include "engine/physics/queries.h"

namespace nine {

void SpriteLaser::Describe(Fields& fields) {
  fields.Required("beam", beam);
  fields.Optional("guide", guide);
  fields.Optional("spot", spot);
  fields.Optional("layers", layers);
  fields.Optional("reach", reach);
  fields.Optional("flow", flow);
  fields.Optional("on", on);
}

void SpriteLaser::SetOn(bool value) {
  on = value;
  beam->node->SetActive(on);
}

void SpriteLaser::OnStart() {
  SetOn(on);
  Aim();
}

void SpriteLaser::OnFixedStep() {
  if (!on) return;
  // Keeps only the fraction, so -1.02 becomes -0.02 and the offset never grows too large for small
  // steps to register.
  beam->textureOffset = std::fmod(beam->textureOffset - flow * kFixedStep, 1.f);
  // Aim has already moved the line, so listeners find the beam up to date.
  if (const Ref<Collider> target = Aim()) hit.Emit(*target);
}

Ref<Collider> SpriteLaser::Aim() {
  const Vec2 from = node->Position();
  const Vec2 direction = Direction(node->WorldRotation());
  const std::optional<RayHit> found = Raycast(from, direction, reach, layers);
  const Vec2 to = found ? found->point : from + direction * reach;

  beam->points = {from, to};
  if (guide) guide->points = beam->points;
  if (spot) spot->SetPosition(to);
  return found ? found->collider : nullptr;
}

}  // namespace nine
