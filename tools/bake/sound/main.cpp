/*
 * Runs one bake on the three folders given, and exits with 2 for a wrong argument count or 1 for a
 * failed bake.
 */
#include <cstdio>
#include <exception>

#include "bake/sound/bake.h"

int main(int count, char** arguments) {
  if (count != 4) {
    std::fputs("usage: bake-sound RECIPE_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n", stderr);
    return 2;
  }
  try {
    nine::bake::BakeSounds({.recipes = arguments[1], .output = arguments[2], .cache = arguments[3]});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
