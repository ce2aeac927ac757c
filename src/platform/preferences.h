// Small named values that outlast a run: counters, flags, totals. The player's record is kept elsewhere.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace nine::platform {

class FileSystem;

// Every change is on the disk before its setter returns, or with those made together with it before Together
// returns. A key that is absent, or holds another type, reads as the fallback, and so does everything in a
// mangled file.
class PreferenceStore {
 public:
  PreferenceStore(FileSystem& files, std::string path);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = "") const;
  bool Has(std::string_view key) const { return values.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  // What `change` sets is written once, as it ends, however many values it changes: each write waits for the
  // disk. Calls may nest.
  void Together(const std::function<void()>& change);

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Load();
  void Save();

  FileSystem& files;
  std::string path;
  std::map<std::string, Value, std::less<>> values;
  bool unsaved = false;  // The last write failed, so the next setter tries again even if it changes nothing.
  int together = 0;      // Calls of Together under way.
  bool held = false;     // A change waits for the outermost of them to end.
};

}  // namespace nine::platform
