// Turns a folder of sound recipes into clips and the index that the game reads.
#pragma once

#include <filesystem>

namespace nine::bake {

struct SoundFolders {
  std::filesystem::path recipes;
  std::filesystem::path output;  // replaced as a whole
  std::filesystem::path cache;   // may be shared with bakes that run at the same time
};

// Returns how many sounds were not in the cache. Throws std::runtime_error, with a line for each broken
// sound, and then leaves the output as it was.
int BakeSounds(const SoundFolders& folders);

}  // namespace nine::bake
