#include "meter.h"

#include <algorithm>
#include <utility>

namespace nine {

Meter::Meter(playtest::Driver& driver) {
  // As at a change of scene: the first frame loads all that is on screen, behind the curtain.
  graphics.StartAfresh();
  graphics.Record();
  DrawAndWait();
  driver.frameBegan.Connect(this, [this] { Lap(); });
  driver.frameEnded.Connect(this, &Meter::FinishFrame);
}

void Meter::FinishFrame() {
  FrameCost frame;
  graphics.Record();
  frame.own = Lap();
  frame.batches = DrawAndWait();
  frame.whole = frame.own + Lap();
  DrawAndWait();
  frame.raw = Lap();
  frame.calm = std::min(frame.whole, frame.own + frame.raw);
  frame.overdraw = graphics.Overdraw();
  frames.push_back(frame);
}

int Meter::DrawAndWait() {
  const int batches = graphics.Submit();
  gpu.Finish();
  graphics.Present();
  return batches;
}

double Meter::Lap() {
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double, std::milli>(now - std::exchange(lapStart, now)).count();
}

}  // namespace nine
