// Runs the game in a window, in real time.
#pragma once

namespace nine {

class Game;

namespace platform {
class Window;
}

// Returns when the player quits. Throws std::runtime_error if the window cannot be drawn on.
void RunFrames(Game& game, platform::Window& window);

}  // namespace nine
