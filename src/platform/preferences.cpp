/*
 * Keeps typed values in memory and mirrors them in a JSON file. The constructor loads the file,
 * the getters read memory alone, and each change rewrites the whole file at once, unless it is
 * made within Together, which writes once at the end.
 */
#include "platform/preferences.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace nine::platform {

using nlohmann::json;

PreferenceStore::PreferenceStore(FileSystem& files, std::string path) : files(files), path(std::move(path)) {
  Load();
}

// The stored type must match exactly: an int 3 asked for as a float gives the fallback.
template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  // An equal value costs no write, unless the last write failed; then setting it again is another
  // try.
  if (found != values.end() && found->second == value && !unsaved) return;
  values[std::string(key)] = std::move(value);
  if (together > 0) {
    held = true;
  } else {
    Save();
  }
}

void PreferenceStore::Together(const std::function<void()>& change) {
  // Whatever happens inside, what was changed is written.
  const struct Ending {
    PreferenceStore& store;
    // Runs even if `change` throws. In nested calls the count falls from 2 to 1 first, so only the
    // outermost one saves, and only if something was set.
    ~Ending() {
      if (--store.together == 0 && std::exchange(store.held, false)) store.Save();
    }
  } ending{*this};
  ++together;
  change();
}

void PreferenceStore::Load() {
  const std::optional<std::string> text = files.Read(path);
  if (!text) return;
  const json stored = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    LogWarning("{} is damaged; the preferences start afresh", path);
    return;
  }
  // Entries that fit no type are skipped one by one, so the rest survive: 3000000000 is beyond an
  // int and 1e39 beyond a float. Whole numbers become int, and those with a fraction or exponent
  // float.
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (!value.is_number()) continue;
    const double number = value.get<double>();
    if (value.is_number_float() && std::abs(number) <= FLT_MAX) values[key] = float(number);
    if (value.is_number_integer() && number >= INT_MIN && number <= INT_MAX) values[key] = int(number);
  }
}

void PreferenceStore::Save() {
  json stored = json::object();
  for (const auto& [key, value] : values) {
    stored[key] = std::visit([](const auto& plain) { return json(plain); }, value);
  }
  // Invalid UTF-8 is replaced rather than thrown on, which matters because Save also runs from
  // Ending's destructor, where an exception would end the program.
  const std::error_code error =
      files.Replace(path, stored.dump(2, ' ', false, json::error_handler_t::replace));
  unsaved = bool(error);
  if (error) LogWarning("The preferences could not be written to {}: {}", path, error.message());
}

}  // namespace nine::platform
