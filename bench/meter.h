// Draws and times every frame that a Driver runs, each beside the very same triangles handed straight to the
// GPU.
#pragma once

#include <chrono>
#include <vector>

#include "engine/render/graphics.h"
#include "platform/window.h"
#include "playtest/driver.h"

namespace nine {

// Times are in milliseconds.
struct FrameCost {
  double own = 0;    // Stepping the game and collecting its triangles.
  double whole = 0;  // That, and drawing them.
  double raw = 0;    // Only drawing them, a second time.
  // Own work and the quicker of the two drawings, which leaves out most of what other programs cost.
  double calm = 0;
  int batches = 0;
  float overdraw = 0;
};

class Meter final : public Object {
 public:
  explicit Meter(playtest::Driver& driver);

  const std::vector<FrameCost>& Frames() const { return frames; }

 private:
  using Clock = std::chrono::steady_clock;

  void FinishFrame();
  int DrawAndWait();
  double Lap();

  platform::Window window{{.offscreen = true}};
  platform::Gpu gpu{window};
  Graphics graphics{gpu, Loading::Spread};
  Clock::time_point lapStart;
  std::vector<FrameCost> frames;
};

}  // namespace nine
