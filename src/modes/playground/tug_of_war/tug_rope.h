// How the rope looks. It lies slack on the towers until the match starts, runs taut through the pullers'
// hands while it lasts, and twangs at every pull.
#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

namespace nine {

class TugRope final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  void Tighten(float value, Ease ease);
  void Twang();
  // Left to right.
  std::vector<Vec2> Grips() const;
  float SlackHeight(float x) const;
  float TautHeight(float x, const std::vector<Vec2>& grips) const;

  Ref<LineRenderer> line;
  Ref<Node> tugObject;
  Ref<Node> ribbon;  // Rides on the rope.
  float deckY = 0;   // Where the rope lies when nobody holds it.
  float edgeX = 0;   // The towers end this far from the middle.
  float heldY = 0;
  bool dropped = false;  // It starts taut, and falls.

  float tension = 0;  // From 0, lying, to 1, held.
  float twang = 0;    // World units each way.
};

}  // namespace nine
