// The command line of the game, and of tools that start it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace CLI {
class App;
}

namespace nine {

struct Options {
  std::string dataFolder;
  std::string scene = "Spl";
  Size size{1280, 720};
  bool offline = false;
};

// Fills `options`, or gives the code to exit with: 0 after --help or --version, 2 after printing what was
// wrong and the usage. `extend` lets a tool add options of its own.
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options,
                                const std::function<void(CLI::App&)>& extend = {});

// From "1280x720". Nothing if it is malformed, or no window could be that size.
std::optional<Size> ParseSize(std::string_view text);

}  // namespace nine
