#include "app/frame_loop.h"

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/render/graphics.h"
#include "platform/window.h"

namespace nine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Vsync paces the loop. These hold it back when nothing is drawn, and where a driver ignores vsync.
constexpr std::chrono::milliseconds kMinimisedFrame(50);
constexpr std::chrono::milliseconds kShortestFrame(4);

}  // namespace

void RunFrames(Game& game, platform::Window& window, platform::Gpu& gpu) {
  Graphics graphics(gpu, Loading::Spread);
  SteadyClock::time_point last = SteadyClock::now();
  while (!game.WantsToQuit()) {
    const SteadyClock::time_point now = SteadyClock::now();
    for (const Event& event : window.PollEvents()) game.Feed(event);
    game.Step(std::chrono::duration<float>(now - last).count());
    last = now;

    if (!window.Minimised()) {
      graphics.Draw();
      graphics.Present();
    }
    std::this_thread::sleep_until(now + (window.Minimised() ? kMinimisedFrame : kShortestFrame));
  }
}

}  // namespace nine
