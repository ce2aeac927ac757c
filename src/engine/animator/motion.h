// Endless ambient movement, authored in one line: "Motion": { "bob": 0.2, "sway": 4, "period": 3 }.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace nine {

// It plays around wherever the node is put, and leaves the node at rest when it is switched off.
class Motion final : public Component {
 public:
  void Describe(Fields& fields) override;

  float bob = 0;     // Units up and down.
  float wander = 0;  // Units left and right.
  float sway = 0;    // Degrees each way.
  float pulse = 0;   // Part of its size, each way.
  float squash = 0;  // The same, but wider as it gets shorter.
  float blink = 0;   // Part of its opacity that it loses at the dimmest.
  float period = 2;  // Seconds, for all of the above.
  // Part of a period. Left out, it comes from where the node stands, so that neighbours are out of step.
  std::optional<float> phase;

  float spin = 0;  // Degrees a second.
  Vec2 drift;      // Units a second.
  // The local coordinates between which a drifting node comes round again, along its main direction.
  std::optional<Vec2> wrap;

  TimeBase time = TimeBase::Game;

 private:
  // A value that is multiplied each frame, and that takes whatever someone else writes as its new rest.
  template <class T>
  struct Swelling {
    T rest{};
    std::optional<T> shown;

    T Apply(T current, T factor) {
      if (current != shown) rest = current;
      return *(shown = rest * factor);
    }
  };

  void OnStart() override;
  void OnAnimate() override;
  void OnDisable() override { Pose(0); }
  void Travel(float seconds);
  void Pose(float strength);

  float cycle = 0;
  Vec2 shift;
  float tilt = 0;
  Swelling<Vec2> scale;
  Swelling<float> opacity;
};

}  // namespace nine
