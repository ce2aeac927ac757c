// bake-art SHEET.svg OUT.atlas [CACHE_FOLDER]
// Bakes one sheet, and writes OUT.atlas.d to tell the build which files went into it.
#include <fstream>
#include <memory>

#include <fmt/core.h>
#include <glib.h>
#include <unistd.h>

#include "bake/art/atlas.h"

namespace nine::bake {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  // Flushed before the test, so that a failure to write buffered bytes is noticed too.
  if (!(out << bytes).flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

// Writes a Makefile rule, "atlas: source source". A space within a path gets a backslash, or it
// would split the path in two.
std::string DependencyRule(const fs::path& atlas, const Sheet& sheet) {
  const auto escaped = [](const fs::path& path) {
    std::string text;
    for (const char c : path.string()) text += c == ' ' ? "\\ " : std::string(1, c);
    return text;
  };
  std::string rule = escaped(atlas) + ":";
  for (const fs::path& source : sheet.sources) rule += " " + escaped(source);
  return rule + "\n";
}

// Hashes the gathered document, so an edit to a borrowed shape changes the name just as an edit to
// the sheet does.
std::string CacheName(const Sheet& sheet) {
  const std::unique_ptr<gchar, void (*)(gpointer)> hash(
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, sheet.svg.data(), gssize(sheet.svg.size())), g_free);
  return fmt::format("{}-{}.atlas", kAtlasRevision, hash.get());
}

// Other builds may be reading the cache, so an entry appears whole or not at all. Failing only costs time.
void Remember(const fs::path& atlas, const fs::path& entry) {
  // The process id keeps two builds from writing the same draft. The draft lies beside the entry,
  // so the rename stays within one folder.
  const fs::path draft = fmt::format("{}.{}", entry.string(), getpid());
  std::error_code ignored;
  fs::create_directories(entry.parent_path(), ignored);
  if (fs::copy_file(atlas, draft, ignored)) fs::rename(draft, entry, ignored);
}

void Bake(const fs::path& svg, const fs::path& atlas, const fs::path& cache) {
  const Sheet sheet = ReadSheet(svg);
  fs::create_directories(atlas.parent_path());
  // Written before the cache is tried, so a cached atlas gets its dependency file as well.
  Write(atlas.string() + ".d", DependencyRule(atlas, sheet));

  const fs::path entry = cache / CacheName(sheet);
  std::error_code notCached;
  // A missing entry only sets `notCached` and yields false, which leads on to baking.
  if (!cache.empty() && fs::copy_file(entry, atlas, fs::copy_options::overwrite_existing, notCached)) return;
  Write(atlas, BakeAtlas(sheet));
  if (!cache.empty()) Remember(atlas, entry);
}

}  // namespace
}  // namespace nine::bake

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "usage: bake-art SHEET.svg OUT.atlas [CACHE_FOLDER]\n");
    return 2;
  }
  try {
    // Made absolute so that a bare file name also has a parent folder for Bake to create.
    nine::bake::Bake(argv[1], std::filesystem::absolute(argv[2]), argc == 4 ? argv[3] : "");
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", argv[1], error.what());
    return 1;
  }
}
