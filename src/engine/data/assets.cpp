/*
 * Finds files in the asset folders, keeps what it has parsed for the run, and records what was
 * missing. Load and Supply share one map, so supplied text is found before any folder is searched.
 */
#include "engine/data/assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace nine {

namespace fs = std::filesystem;

void AssetStore::AddFolder(std::string folder) { folders.insert(folders.begin(), std::move(folder)); }

std::optional<std::string> AssetStore::Locate(std::string_view path) const {
  for (const std::string& folder : folders) {
    const fs::path file = fs::path(folder) / path;
    if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file.string();
  }
  return std::nullopt;
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
  // A set both sorts the paths and merges a file that several folders have.
  std::set<std::string> paths;
  for (const fs::path root : folders) {
    std::error_code absent;
    // With an error code, a root that lacks this folder gives an empty walk instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).string());
    }
  }
  return {paths.begin(), paths.end()};
}

const Data& AssetStore::Load(std::string_view path) {
  if (const auto known = parsed.find(path); known != parsed.end()) return known->second;

  const std::optional<std::string> file = Locate(path);
  if (!file) throw DataError(fmt::format("{}: there is no such file among the assets", path));
  std::ostringstream text;
  text << std::ifstream(*file).rdbuf();
  // Text that fails to parse throws before anything is stored, so the next Load tries again. Map
  // entries stay in place as others join them, which keeps the returned reference good.
  return parsed.emplace(path, Data::Parse(text.view(), std::string(path))).first->second;
}

// The right side is evaluated first, so broken text throws without touching the map.
void AssetStore::Supply(std::string path, std::string_view text) { parsed[path] = Data::Parse(text, path); }

AssetStore& Assets() { return PerRun<AssetStore>(); }

void NoteMissing(std::string_view kind, std::string_view name) {
  std::vector<std::string>& missing = Assets().missing;
  std::string entry = fmt::format("{} {}", kind, name);
  // A name asked for again and again is logged once.
  if (std::ranges::find(missing, entry) != missing.end()) return;
  LogWarning("missing {}", entry);
  missing.push_back(std::move(entry));
}

}  // namespace nine
