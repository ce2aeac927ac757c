/*
 * Reads the player's record from GameData as JSON text and changes one top-level field at a time.
 * The new value is checked against the one it replaces before anything is stored, so a refused
 * change leaves the record as it was.
 */
#include "playtest/record.h"

#include <nlohmann/json.hpp>

#include "core/data/game_data.h"
#include "playtest/failure.h"

namespace nine::playtest {
namespace {

using nlohmann::json;

// The record would pass over a value of the wrong type in silence.
bool Fits(const json& value, const json& field) {
  if (field.is_number_float()) return value.is_number();
  // The comparison keeps out whole numbers beyond an int: 3000000000 does not survive get<int>, so
  // the two differ.
  if (field.is_number_integer()) return value.is_number_integer() && value == value.get<int>();
  // An empty array has no item to compare with, so any array fits it.
  if (!field.is_array() || field.empty()) return value.type() == field.type();
  return value.is_array() &&
         std::ranges::all_of(value, [&](const json& item) { return Fits(item, field[0]); });
}

}  // namespace

std::string RecordText() { return GameData::I().GetData(); }

void SetRecordField(std::string_view key, std::string_view text) {
  json record = json::parse(RecordText());
  const auto field = record.find(key);
  if (field == record.end()) throw Failure("the record has no field \"{}\"", key);
  // Malformed text gives a discarded value, which Fits refuses like any wrong type.
  const json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!Fits(value, *field)) throw Failure("{} takes a value like {}, not {}", key, field->dump(), text);

  *field = value;
  GameData::I().SetData(record.dump());
  GameData::I().Save();
}

}  // namespace nine::playtest
