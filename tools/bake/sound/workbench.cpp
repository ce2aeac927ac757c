/*
 * Keeps a uniquely named folder for as long as the Workbench lives and runs programs whose output
 * is collected in a file there. Each Run overwrites that one log, so two must not overlap on the
 * same Workbench.
 */
#include "bake/sound/workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace nine::bake {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  // Flushed here because the stream's destructor could not report a full disk.
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

Workbench::Workbench(const std::filesystem::path& parent) {
  // mkdtemp writes the final name over the X's, so it needs a string of its own.
  std::string name = std::filesystem::absolute(parent / "work-XXXXXX");
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
  folder = name;
}

Workbench::~Workbench() {
  std::error_code ignored;
  // The overload with an error code, since a destructor must not throw.
  std::filesystem::remove_all(folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // These point into `command`, which must stay unchanged until the program has been started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::filesystem::path log = folder / "log";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in order: stderr can join the log only once stdout is open on it.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int refusal = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (refusal != 0) throw std::runtime_error("cannot run " + command[0] + "; see scripts/packages.txt");

  int status = 0;
  // A status of 0 means a normal exit with code 0; death by a signal counts as failure.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string printed = ReadFile(log);
  if (!succeeded) throw std::runtime_error(command[0] + " failed: " + printed);
  return printed;
}

}  // namespace nine::bake
