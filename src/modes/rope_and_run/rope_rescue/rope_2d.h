// Draws the rope.
#pragma once

#include "engine/render/line_renderer.h"

namespace nine {

class Rope2D final : public Component {
 public:
  void Describe(Fields& fields) override;

  static void DestroyDrawnLine();

  Color lineColor;
  float time = 0;  // Since the rope was let go.

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  float capLineWidth = 20;  // Pixels, in a window 1080 wide.
  Sprite lineTex;           // One unit of rope, so that the pattern travels with the loose end.
  Ref<LineRenderer> line;
};

}  // namespace nine
