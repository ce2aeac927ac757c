// Draws and times every frame that a Driver runs, each beside the very same triangles handed straight to the
// GPU.
#pragma once

#include <chrono>
#include <string>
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

  // What went on in the own work, to tell the game's slow frames from the machine's.
  double ownCpu = 0;   // This thread's time on a core: what is left of `own` it spent waiting or stopped.
  long faults = 0;     // Page faults of the whole program: fresh memory first touched.
  long waits = 0;      // Times this thread waited of its own accord: for the disk, a lock, another thread.
  long preempted = 0;  // Times the system took its core away.
  double steal = 0;    // Milliseconds of the machine's cores that its host took, over the whole frame.
  double start = 0;    // Seconds on the steady clock, to match a frame with a profile.
  std::string sounds;  // Played in it.
};

class Meter final : public Object {
 public:
  explicit Meter(playtest::Driver& driver);

  const std::vector<FrameCost>& Frames() const { return frames; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Sample {
    double cpu = 0;
    long faults = 0, waits = 0, preempted = 0;
  };

  void BeginFrame();
  void FinishFrame();
  int DrawAndWait();
  double Lap();
  static Sample Take();

  playtest::Driver& driver;
  platform::Window window{{.offscreen = true}};
  platform::Gpu gpu{window};
  Graphics graphics{gpu, Loading::Spread};
  Clock::time_point lapStart;
  Sample began;
  double stealBefore = 0;
  size_t soundsBefore = 0;
  std::vector<FrameCost> frames;
};

}  // namespace nine
