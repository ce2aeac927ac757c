/*
 * Turns one 64-bit state into whole numbers, fractions and points; all of them draw through Next,
 * so the order of calls decides what a seed yields.
 */
#include "engine/base/random.h"

#include "engine/base/maths.h"
#include "engine/scene/world.h"

namespace nine {

// SplitMix64. The standard distributions differ between libraries, and a seed must mean the same everywhere.
uint64_t Generator::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Generator::Range(int min, int limit) {
  if (limit <= min) return min;
  // Taken in 64 bits, since limit - min can overflow an int.
  return int(min + int64_t(Next() % uint64_t(int64_t(limit) - min)));
}

float Generator::Range(float min, float max) {
  constexpr uint32_t kSteps = (1 << 24) - 1;
  return Lerp(min, max, float(Next() & kSteps) / kSteps);
}

Vec2 Generator::InCircle(float radius) {
  const float angle = Range(0.f, 360.f);
  // The square root spreads points evenly over the area; a plain fraction would crowd the centre.
  return Direction(angle) * (radius * std::sqrt(Range(0.f, 1.f)));
}

Vec2 Generator::InRect(const Rect& area) {
  return {Range(area.min.x, area.max.x), Range(area.min.y, area.max.y)};
}

Generator& Random() { return PerRun<Generator>(); }

}  // namespace nine
