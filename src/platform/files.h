// Files and folders. What the game stores goes through FileSystem, so a test can make any one step fail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace nine::platform {

// The real disk. Nothing here throws or logs: a step that fails gives the reason, and the caller decides.
class FileSystem {
 public:
  // Files that need not outlast a power cut are written several times faster without waiting for the disk.
  explicit FileSystem(bool waitsForDisk = true) : waitsForDisk(waitsForDisk) {}
  virtual ~FileSystem() = default;

  // Nothing when the file is absent or unreadable; Exists tells the two apart.
  virtual std::optional<std::string> Read(const std::string& path);
  virtual bool Exists(const std::string& path);
  // In bytes; 0 for an absent file.
  virtual uint64_t SizeOf(const std::string& path);

  // Returns once the bytes are on the disk. A crash leaves the file half written: see Replace.
  virtual std::error_code Write(const std::string& path, std::string_view bytes);
  // For logs: does not wait for the disk.
  virtual std::error_code Append(const std::string& path, std::string_view bytes);
  // Replaces `to` in one indivisible step. It does not wait for the disk, so a power cut may undo it.
  virtual std::error_code Rename(const std::string& from, const std::string& to);
  // Removing an absent file succeeds.
  virtual std::error_code Remove(const std::string& path);

  // Whatever fails, and whenever the power goes, `path` holds all of the old bytes or all of the new.
  std::error_code Replace(const std::string& path, std::string_view bytes);
  // Makes the renames into the folder that holds `path` outlast a power cut.
  void FlushFolderOf(const std::string& path);

 private:
  bool waitsForDisk;
};

// Reads content that ships with the game.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace nine::platform
