// How the process asks the system for memory.
#pragma once

namespace nine::platform {

// Large blocks (pictures being unpacked, sounds being decoded) go back to the system as soon as they are
// freed, instead of staying in the heaps of the threads that used them. Called first thing in main.
void HandBackLargeBlocks();

}  // namespace nine::platform
