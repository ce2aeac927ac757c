/*
 * Reads and writes whole files through POSIX calls, and turns a failed step into an error code
 * taken from errno. OpenFile owns the descriptor for the length of one operation. Replace builds
 * on Write, Rename and Remove: it fills a draft beside the file, then moves it into place.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nine::platform {
namespace {

// Call this straight after the step that failed, before another call can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~OpenFile() {
    if (IsOpen()) close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return descriptor >= 0; }
  bool Flush() { return fsync(descriptor) == 0; }

  // A single write may take only part of the bytes, so the loop drops what was taken and goes on.
  // A call interrupted by a signal is simply tried again.
  bool WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

  std::optional<std::string> ReadAll() {
    std::string bytes;
    char chunk[1 << 16];
    // A count of 0 is the end of the file and ends the loop. An interrupted read adds nothing and
    // is repeated.
    while (const ssize_t count = read(descriptor, chunk, sizeof chunk)) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
  }

 private:
  int descriptor;
};

// A rename is lost with the power until its folder is flushed. Not every file system can, and the rename
// has happened either way, so a failure here is not the caller's concern.
void FlushFolder(const std::string& path) {
  const size_t slash = path.rfind('/');
  // The slash is kept, so "/save" gives "/" and not an empty path. "save" alone gives the current
  // folder.
  OpenFile folder(slash == std::string::npos ? "." : path.substr(0, slash + 1), O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) folder.Flush();
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  OpenFile file(path, O_RDONLY);
  return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

std::optional<std::string> FileSystem::Read(const std::string& path) { return ReadFile(path); }

bool FileSystem::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

uint64_t FileSystem::SizeOf(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

std::error_code FileSystem::Write(const std::string& path, std::string_view bytes) {
  OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // The first step to fail ends the chain, and its errno is read before the destructor of `file`
  // closes the descriptor.
  return file.IsOpen() && file.WriteAll(bytes) && (!waitsForDisk || file.Flush()) ? std::error_code()
                                                                                  : LastError();
}

std::error_code FileSystem::Append(const std::string& path, std::string_view bytes) {
  OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  return file.IsOpen() && file.WriteAll(bytes) ? std::error_code() : LastError();
}

std::error_code FileSystem::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code FileSystem::Remove(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastError();
}

std::error_code FileSystem::Replace(const std::string& path, std::string_view bytes) {
  // The draft lies in the same folder, since a rename cannot cross from one file system to
  // another.
  const std::string draft = path + ".new";
  std::error_code error = Write(draft, bytes);
  // Write comes first and, when it waits for the disk, has flushed the draft by now. Otherwise the
  // new name could outlast a power cut without its bytes.
  if (!error) error = Rename(draft, path);
  // The result of Remove is dropped, so the caller learns of the failure that came first.
  if (error) Remove(draft);
  if (!error) FlushFolderOf(path);
  return error;
}

void FileSystem::FlushFolderOf(const std::string& path) {
  if (waitsForDisk) FlushFolder(path);
}

}  // namespace nine::platform
