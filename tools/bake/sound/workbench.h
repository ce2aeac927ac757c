// A scratch folder in which outside programs are run. It is removed with all it holds.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nine::bake {

// These and everything below throw std::runtime_error on failure.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

class Workbench {
 public:
  explicit Workbench(const std::filesystem::path& parent);
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  std::filesystem::path operator/(std::string_view name) const { return folder / name; }

  // Runs a program from the PATH, without a shell, and returns what it printed.
  std::string Run(std::vector<std::string> command) const;

 private:
  std::filesystem::path folder;
};

}  // namespace nine::bake
