// Runs the game in a window, in real time.
#pragma once

namespace nine {

class Game;

namespace platform {
class Gpu;
class Window;
}  // namespace platform

// Returns when the player quits.
void RunFrames(Game& game, platform::Window& window, platform::Gpu& gpu);

}  // namespace nine
