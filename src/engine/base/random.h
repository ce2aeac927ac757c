// Chance. Everything that decides play draws from the run's one generator, so a seed repeats a game.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/geometry.h"

namespace nine {

class Generator {
 public:
  explicit Generator(uint64_t seed = 1) : state(seed) {}

  uint64_t Next();

  // From `min` up to but not including `limit`; `min` if that leaves nothing.
  int Range(int min, int limit);
  // From `min` to `max`, both included.
  float Range(float min, float max);

  bool Chance(float probability) { return Range(0.f, 1.f) < probability || probability >= 1; }
  Vec2 InCircle(float radius);
  Vec2 InRect(const Rect& area);

  template <class List>
  void Shuffle(List& list) {
    for (int last = int(std::size(list)) - 1; last > 0; --last)
      std::swap(list[last], list[Range(0, last + 1)]);
  }

 private:
  uint64_t state;
};

// The generator of this run.
Generator& Random();

}  // namespace nine
