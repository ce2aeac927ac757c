/*
 * Moves a node each frame in two parts: Travel turns and drifts it for good, then Pose lays waves
 * over wherever that leaves it. Pose remembers the shift and tilt it added last and writes only
 * the difference, so movement from elsewhere is kept. A strength of 0 takes them out again.
 */
#include "engine/animator/motion.h"

namespace nine {

void Motion::Describe(Fields& fields) {
  fields.Optional("bob", bob);
  fields.Optional("wander", wander);
  fields.Optional("sway", sway);
  fields.Optional("pulse", pulse);
  fields.Optional("squash", squash);
  fields.Optional("blink", blink);
  fields.Optional("period", period);
  fields.Optional("phase", phase);
  fields.Optional("spin", spin);
  fields.Optional("drift", drift);
  fields.Optional("wrap", wrap);
  fields.Optional("time", time);
  if (period <= 0) fields.Fail("period", "must be above 0");
  if (wrap && wrap->x >= wrap->y) fields.Fail("wrap", "expected [lowest, highest]");
}

// Not from the run's generator: adding a cloud to a scene must not change how a seed plays.
void Motion::OnStart() { cycle = phase.value_or(Dot(node->Position(), {0.618f, 0.379f})); }

void Motion::OnAnimate() {
  const float seconds = Time().Delta(time);
  cycle = std::fmod(cycle + seconds / period, 1.f);
  Travel(seconds);
  Pose(1);
}

void Motion::Travel(float seconds) {
  if (spin != 0) node->SetRotation(std::fmod(node->Rotation() + spin * seconds, 360.f));
  if (drift == Vec2()) return;

  Vec2 position = node->LocalPosition() + drift * seconds;
  if (wrap) {
    float& along = std::abs(drift.x) >= std::abs(drift.y) ? position.x : position.y;
    const float span = wrap->y - wrap->x;
    // The floor brings it back from either side and over several spans at once: within [-5, 5],
    // 5.5 becomes -4.5 and -5.5 becomes 4.5.
    along -= span * std::floor((along - wrap->x) / span);
  }
  node->SetLocalPosition(position);
}

void Motion::Pose(float strength) {
  const Vec2 wave = Direction(cycle * 360) * strength;

  const Vec2 newShift(wander * wave.x, bob * wave.y);
  node->SetLocalPosition(node->LocalPosition() + (newShift - shift));
  shift = newShift;

  const float newTilt = sway * wave.x;
  node->SetRotation(node->Rotation() + (newTilt - tilt));
  tilt = newTilt;

  if (pulse != 0 || squash != 0) {
    node->SetScale(scale.Apply(node->Scale(), 1.f + Vec2(pulse - squash, pulse + squash) * wave.y));
  }
  // With a blink of 0.4 the factor runs from 1, where wave.x is 1, down to 0.6, where it is -1. At
  // strength 0 it is 1.
  if (blink != 0) node->SetOpacity(opacity.Apply(node->Opacity(), 1 - blink * (strength - wave.x) / 2));
}

}  // namespace nine
