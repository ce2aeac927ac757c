// Where content comes from, and the list of what was asked for and is not there.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data.h"

namespace nine {

// Paths are relative to an asset folder: "scenes/Spl.json".
class AssetStore {
 public:
  // Folders added later are searched first.
  void AddFolder(std::string folder);

  // The file's full path, if any folder has it.
  std::optional<std::string> Locate(std::string_view path) const;
  bool Has(std::string_view path) const { return parsed.contains(path) || Locate(path); }

  // The paths of all files under `folder`, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  // Parsed once a run. Throws DataError if the file is absent or broken.
  const Data& Load(std::string_view path);

  // Makes `path` load as `text`, whatever the folders hold.
  void Supply(std::string path, std::string_view text);

  // As "kind name", each once, in the order they were first asked for.
  const std::vector<std::string>& Missing() const { return missing; }

 private:
  friend void NoteMissing(std::string_view kind, std::string_view name);

  std::vector<std::string> folders;
  std::map<std::string, Data, std::less<>> parsed;
  std::vector<std::string> missing;
};

AssetStore& Assets();

// The game passes over a sound, move, skin, sprite or pooled key that does not exist. This is how we find
// out.
void NoteMissing(std::string_view kind, std::string_view name);

}  // namespace nine
