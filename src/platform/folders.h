// Where the game's files live. Folder paths have no slash at the end.
#pragma once

#include <string>
#include <string_view>

namespace nine::platform {

// The folder of the running program.
std::string ProgramFolder();

// The user's XDG data folder for the program `name`. It may not exist yet. Throws if the user has no home.
std::string UserDataFolder(std::string_view name);

// Keeps other copies of the game out of a folder for as long as it lives. A crash releases it too.
class FolderLock {
 public:
  // Makes the folder if need be. Throws std::runtime_error, worded for the player, if it cannot be had.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor;
};

// A fresh, empty folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string PathOf(std::string_view file) const { return path + "/" + std::string(file); }

 private:
  std::string path;
};

}  // namespace nine::platform
