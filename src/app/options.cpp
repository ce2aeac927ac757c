/*
 * Turns the command line into Options. The parser writes into the caller's struct through
 * references, so a field whose option is absent keeps its default. A bad --size is thrown as a
 * parse error and ends in the same handler as the rest.
 */
#include "app/options.h"

#include <charconv>

#include <CLI/CLI.hpp>

namespace nine {
namespace {

constexpr int kUsageError = 2;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// The whole text must be a number from 64 to 8192. "720" passes, while "720p", an empty text and a
// number too big for an int give nothing.
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<Size> ParseSize(std::string_view text) {
  // Splits at the first x, so "1280x720x2" fails on its height, "720x2".
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  return width && height ? std::optional(Size(*width, *height)) : std::nullopt;
}

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options,
                                const std::function<void(CLI::App&)>& extend) {
  const auto setSize = [&options](const std::string& text) {
    const std::optional<Size> size = ParseSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    options.size = *size;
  };

  CLI::App app("Playground Nine: nine short games in a toy playground.");
  app.failure_message(CLI::FailureMessage::help);
  app.set_version_flag("--version", "Playground Nine " NINE_VERSION);
  app.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->type_name("DIR");
  app.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME")->capture_default_str();
  app.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
  app.add_flag("--offline", options.offline,
               "Behave as if there were no network: the game then waits at its start for one");
  // Before parsing, or the added options would be unknown.
  if (extend) extend(app);

  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as exceptions too, with code 0. Its various error codes
    // all become 2.
    return app.exit(error) == 0 ? 0 : kUsageError;
  }
}

}  // namespace nine
