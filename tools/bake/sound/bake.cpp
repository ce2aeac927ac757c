/*
 * Reads all recipes, renders those the cache lacks on several threads, and then fills the output
 * folder with copies from the cache. The listing saved in each cache entry links the two halves:
 * FillCache looks for it to tell what is done, and Publish reads it to learn the clips. The old
 * output is removed only after rendering has succeeded, because FillCache throws if any sound
 * failed.
 */
#include "bake/sound/bake.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"
#include "bake/sound/workbench.h"

namespace nine::bake {
namespace {

namespace fs = std::filesystem;

// Raise this when a change to the baker makes the same recipe sound different.
constexpr int kCacheVersion = 3;
constexpr const char* kListing = "clips.json";

std::vector<Recipe> ReadAllRecipes(const fs::path& folder) {
  // Directory order is unspecified; the sorted set makes recipes, and complaints about them, come
  // in the same order each time.
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  std::vector<Recipe> all;
  for (const fs::path& file : files) {
    for (Recipe& recipe : ReadRecipes(file)) {
      // Names must be unique across files, since they become keys of the index and the start of
      // clip file names.
      const auto twin = std::ranges::find(all, recipe.name, &Recipe::name);
      if (twin != all.end()) throw recipe.place.Error("the name is taken: " + twin->place.text);
      all.push_back(std::move(recipe));
    }
  }
  return all;
}

// The recipe's folder in the cache, named by an FNV-1a hash of all that shapes its clips.
fs::path CacheEntry(const Recipe& recipe, const fs::path& cache) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The byte is unsigned, because a negative char would be sign-extended and alter the upper bits
  // of the hash.
  for (const unsigned char byte : recipe.fingerprint) hash = (hash ^ byte) * 0x100000001b3;
  return cache / fmt::format("{}-{:016x}", kCacheVersion, hash);
}

// An entry appears by one rename, so no bake ever sees half of one.
void RenderIntoCache(const Recipe& recipe, const fs::path& entry) {
  // The workbench is given the cache folder itself, as the rename at the end works only within one
  // file system.
  const Workbench bench(entry.parent_path());
  const fs::path done = bench / "done";
  fs::create_directory(done);

  nlohmann::json listing;
  for (const Wave& wave : RenderSound(recipe, bench)) {
    const std::string file = fmt::format("{}.{}", listing.size() + 1, recipe.music ? "ogg" : "wav");
    Encode(wave, done / file, bench);
    nlohmann::json clip = {{"file", file}, {"seconds", wave.Seconds()}};
    if (!recipe.music) clip["loudest"] = wave.LoudestAt();
    listing.push_back(std::move(clip));
  }
  WriteFile(done / kListing, listing.dump());

  std::error_code error;
  fs::rename(done, entry, error);
  // Renaming onto a folder that has files in it fails. If that folder holds a listing, another
  // bake has finished the same recipe, and its result serves as well.
  const bool anotherBakeWasFaster = error && fs::exists(entry / kListing);
  if (error && !anotherBakeWasFaster) throw fs::filesystem_error("cannot fill the cache", entry, error);
}

int FillCache(const std::vector<Recipe>& recipes, const fs::path& cache) {
  std::vector<const Recipe*> wanted;
  for (const Recipe& recipe : recipes) {
    if (!fs::exists(CacheEntry(recipe, cache) / kListing)) wanted.push_back(&recipe);
  }
  std::ranges::partition(wanted, &Recipe::music);  // the longest job starts first

  // One slot per job, so workers can record errors without a lock.
  std::vector<std::string> failures(wanted.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands every job to exactly one worker.
    for (std::size_t job = next++; job < wanted.size(); job = next++) {
      try {
        RenderIntoCache(*wanted[job], CacheEntry(*wanted[job], cache));
      } catch (const std::exception& error) {
        failures[job] = std::string(error.what()) + '\n';
      }
    }
  };
  // At least one worker, as hardware_concurrency may return 0.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Destroying a jthread joins it, so past this line all jobs are done and `failures` may be read.
  workers.clear();

  std::string report;
  for (const std::string& failure : failures) report += failure;
  if (!report.empty()) throw std::runtime_error(report);
  return static_cast<int>(wanted.size());
}

// Copies the recipe's clips out of the cache and returns its entry of the index.
nlohmann::json Publish(const Recipe& recipe, const SoundFolders& folders) {
  const fs::path entry = CacheEntry(recipe, folders.cache);
  nlohmann::json clips = nlohmann::json::parse(ReadFile(entry / kListing));
  for (nlohmann::json& clip : clips) {
    const std::string cached = clip.at("file");
    // Clip "1.wav" of the recipe "door" is published as "door.1.wav". The other fields of the clip
    // pass into the index unchanged.
    const std::string published = recipe.name + '.' + cached;
    fs::copy_file(entry / cached, folders.output / published);
    clip["file"] = published;
  }
  return {{"music", recipe.music}, {"clips", clips}};
}

}  // namespace

int BakeSounds(const SoundFolders& folders) {
  const std::vector<Recipe> recipes = ReadAllRecipes(folders.recipes);
  fs::create_directories(folders.cache);
  const int rendered = FillCache(recipes, folders.cache);

  // copy_file refuses to overwrite, so Publish relies on an empty folder.
  fs::remove_all(folders.output);
  fs::create_directories(folders.output);
  // Stated as an object so that a folder without recipes gives {} rather than null.
  nlohmann::json index = nlohmann::json::object();
  for (const Recipe& recipe : recipes) index[recipe.name] = Publish(recipe, folders);
  WriteFile(folders.output / "index.json", index.dump(1));
  return rendered;
}

}  // namespace nine::bake
