#include "app/frame_loop.h"

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "platform/window.h"

namespace nine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Vsync paces the loop. These hold it back when nothing is drawn, and where a driver ignores vsync: then the
// game runs a little faster than the display (taken for 60 Hz where it does not say), so that wherever vsync
// works it is vsync that keeps time.
constexpr std::chrono::milliseconds kMinimisedFrame(50);
constexpr int kAssumedRefreshRate = 60;
constexpr float kAheadOfDisplay = 1.1f;

SteadyClock::duration ShortestFrame(const platform::Window& window) {
  const int rate = window.RefreshRate() > 0 ? window.RefreshRate() : kAssumedRefreshRate;
  return std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<float>(1 / (rate * kAheadOfDisplay)));
}

}  // namespace

void RunFrames(Game& game, platform::Window& window, platform::Gpu& gpu) {
  Graphics graphics(gpu, Loading::Spread);
  SteadyClock::time_point last = SteadyClock::now();
  while (!game.WantsToQuit()) {
    const SteadyClock::time_point now = SteadyClock::now();
    for (const Event& event : window.PollEvents()) game.Feed(event);
    // A level left in a minimised window waits for the player, rather than being lost behind their back.
    Time().SetAway(window.Minimised());
    game.Step(std::chrono::duration<float>(now - last).count());
    last = now;

    if (!window.Minimised()) {
      graphics.Draw();
      graphics.Present();
    }
    std::this_thread::sleep_until(now + (window.Minimised() ? kMinimisedFrame : ShortestFrame(window)));
  }
}

}  // namespace nine
