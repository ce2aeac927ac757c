/*
 * Finds the folders for the program and its saves, locks a folder against a second copy of the
 * game, and makes folders that clean up after themselves. Both classes take hold of their folder
 * in the constructor and let go in the destructor.
 */
#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace nine::platform {
namespace {

namespace fs = std::filesystem;

// The XDG rules say to ignore a relative path.
const char* AbsolutePathIn(const char* variable) {
  // An unset, empty or relative value all give null, and the caller moves on to its next choice.
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string UserDataFolder(std::string_view name) {
  if (const char* data = AbsolutePathIn("XDG_DATA_HOME")) return fs::path(data) / name;
  if (const char* home = AbsolutePathIn("HOME")) return fs::path(home) / ".local/share" / name;
  throw std::runtime_error("There is no home folder to keep saves in. Name a folder with --data-dir.");
}

FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The lock belongs to the open descriptor. O_CLOEXEC keeps a program started from the game from
  // inheriting it and holding the lock on.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    // An error from making the folder explains more than the failed open that follows from it, so
    // it is kept.
    if (!error) error = {errno, std::generic_category()};
    throw std::runtime_error(fmt::format("Saves cannot be kept in {}: {}.", folder, error.message()));
  }
  // Any other failure is a file system without locks, which is no reason to refuse to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
    close(descriptor);
    throw std::runtime_error(fmt::format("The game is already running with its saves in {}.", folder));
  }
}

FolderLock::~FolderLock() { close(descriptor); }

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "playground-nine-XXXXXX") {
  // mkdtemp writes the real name over the X's in place, so `path` is right from here on.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace nine::platform
