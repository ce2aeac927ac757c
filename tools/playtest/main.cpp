// Reads one command a line and answers each with one line of JSON. See docs/playtest.md.
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/console.h"

namespace nine::playtest {
namespace {

void AddOptions(CLI::App& app, Setup& setup) {
  const auto setDate = [&setup](const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) throw CLI::ValidationError("--date", "expected YYYY-MM-DDTHH:MM:SS");
    setup.date = *date;
  };
  app.description("Plays Playground Nine without a window, by commands from standard input.");
  app.add_option("--device-id", setup.deviceId, "The identifier that saves are scrambled with");
  app.add_option("--seed", setup.seed, "The same seed and commands give the same game")
      ->capture_default_str();
  app.add_option_function<std::string>("--date", setDate, "The date at the start")
      ->type_name("YYYY-MM-DDTHH:MM:SS");
}

int Serve(const Setup& setup) {
  Driver driver(setup);
  Console console(driver);
  for (std::string line; std::getline(std::cin, line);) {
    if (const std::optional<std::string> answer = console.Run(line)) std::cout << *answer << std::endl;
  }
  return console.AllSucceeded() && driver.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace nine::playtest

int main(int argc, char** argv) {
  nine::Options options;
  nine::playtest::Setup setup;
  const auto extend = [&setup](CLI::App& app) { nine::playtest::AddOptions(app, setup); };
  if (const std::optional<int> exitCode = nine::ParseOptions(argc, argv, options, extend)) return *exitCode;

  setup.scene = options.scene;
  setup.size = options.size;
  setup.dataFolder = options.dataFolder;
  setup.offline = options.offline;
  try {
    return nine::playtest::Serve(setup);
  } catch (const std::exception& error) {
    nine::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
