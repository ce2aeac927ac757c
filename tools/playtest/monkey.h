// Mistreats the game at random, to find what careful play never would.
#pragma once

namespace nine::playtest {

class Driver;

// Makes `actions` seeded taps, holds, drags, key presses, focus changes and waits, mostly on live buttons. It
// ends with nothing held and the window in focus.
void Monkey(Driver& driver, int actions);

}  // namespace nine::playtest
