#include "meter.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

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
  // With no display to wait for, only reading a pixel back makes sure that the drawing is done.
  constexpr SDL_Rect kCorner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(SDL_GetRenderer(window.Native()), &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel,
                       sizeof pixel);
  graphics.Present();
  return batches;
}

double Meter::Lap() {
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double, std::milli>(now - std::exchange(lapStart, now)).count();
}

}  // namespace nine
