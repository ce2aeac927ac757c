/*
 * Parses a JSON file of sounds into recipes, checking each value on the way. A Reader wraps each
 * object and notes the fields asked for, so whatever was never asked for can be refused at the
 * end. A Place is extended from file to sound to layer to field, and errors are raised through it.
 * Each recipe also gathers a fingerprint of its JSON and scores, from which the cache entry is
 * named.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/sound/instruments.h"
#include "bake/sound/workbench.h"

namespace nine::bake {
namespace {

using Json = nlohmann::json;

// Both ends are allowed values.
struct Range {
  float least;
  float most;
};
constexpr Range kMoment{0, 600};
// The least is above 0, which leaves a length of 0 free to mean that none was given.
constexpr Range kDuration{0.005f, 600};
constexpr Range kSemitones{-24, 24};
constexpr Range kDecibels{-60, 0};
constexpr Range kTempo{20, 1000};
constexpr Range kDecay{0, 20};

// Reads the fields of one object. Each `Read` leaves the value alone when the field is absent.
class Reader {
 public:
  Reader(const Json& object, const Place& place) : object(object), place(place) {
    if (!object.is_object()) throw place.Error("expected an object");
  }

  // The key counts as known even when it is absent, so every field a caller supports must be
  // looked up before RefuseUnknownFields.
  const Json* Find(const std::string& key) {
    known.insert(key);
    return object.contains(key) ? &object[key] : nullptr;
  }

  void Read(const std::string& key, std::string& value) {
    const Json* field = Find(key);
    if (field && !field->is_string()) throw Error(key, "expected text");
    if (field) value = *field;
  }

  void Read(const std::string& key, bool& value) {
    const Json* field = Find(key);
    if (field && !field->is_boolean()) throw Error(key, "expected true or false");
    if (field) value = *field;
  }

  void Read(const std::string& key, float& value, Range range) {
    if (const Json* field = Find(key)) value = Number(key, *field, range);
  }

  // A lone number counts as a list of one.
  void Read(const std::string& key, std::vector<float>& values, Range range) {
    const Json* field = Find(key);
    if (!field) return;
    if (field->empty()) throw Error(key, "expected at least one number");
    values.clear();
    // Looping over a lone JSON number visits that number once, which is how 3 is read like [3].
    for (const Json& item : *field) values.push_back(Number(key, item, range));
  }

  void RefuseUnknownFields() const {
    for (const auto& field : object.items()) {
      if (!known.contains(field.key())) throw Error(field.key(), "no such field here");
    }
  }

  std::runtime_error Error(const std::string& key, const std::string& why) const {
    return (place / key).Error(why);
  }

 private:
  float Number(const std::string& key, const Json& field, Range range) const {
    if (field.is_number() && field.get<float>() >= range.least && field.get<float>() <= range.most)
      return field;
    throw Error(key, fmt::format("expected a number from {} to {}", range.least, range.most));
  }

  // Only a reference, so the JSON must outlive the Reader.
  const Json& object;
  Place place;
  std::set<std::string> known;
};

// Wraps the notes in a small ABC tune. The unit length is 1/16, so a bare "C" is a sixteenth note,
// and being C it sounds a drum too. The beat line gives all notes the same velocity, wherever they
// fall in the bar.
std::string ReadPhrase(Reader& fields) {
  std::string instrument;
  std::string notes = "C";
  fields.Read("instrument", instrument);
  fields.Read("notes", notes);
  const std::string setup = InstrumentSetup(instrument);
  if (setup.empty())
    throw fields.Error("instrument", "not in tools/bake/sound/instruments.cpp: " + instrument);
  return "X:1\nM:4/4\nL:1/16\nK:C\n%%MIDI beat 100 100 100 1\n" + setup + notes + '\n';
}

std::string ReadTune(Reader& fields, const std::filesystem::path& folder) {
  std::string tune;
  fields.Read("tune", tune);
  // The path is relative to the recipe file's folder. A missing or empty "tune" leaves the folder
  // itself, which is not a regular file and is refused.
  if (!std::filesystem::is_regular_file(folder / tune)) throw fields.Error("tune", "no such file: " + tune);
  return ReadFile(folder / tune);
}

Layer ReadLayer(const Json& object, const Place& place, const std::filesystem::path& folder) {
  Reader fields(object, place);
  if (object.count("synth") + object.count("instrument") + object.count("tune") != 1) {
    throw place.Error("needs exactly one of synth, instrument and tune");
  }
  Layer layer{.place = place};
  // Read first, since the synth check and the default decay below depend on it.
  fields.Read("length", layer.length, kDuration);
  if (object.contains("synth")) {
    fields.Read("synth", layer.synth);
    if (layer.length == 0) throw fields.Error("length", "a synth needs one");
  } else {
    layer.scoreField = object.contains("tune") ? "tune" : "notes";
    layer.score = object.contains("tune") ? ReadTune(fields, folder) : ReadPhrase(fields);
    // Set before "decay" is read, so a value in the recipe still replaces it.
    layer.decay = layer.length > 0 ? 1 : 0;  // instruments die away by themselves unless they are cut short
    fields.Read("tempo", layer.tempo, kTempo);
  }
  fields.Read("sox", layer.sox);
  fields.Read("attack", layer.attack, kMoment);
  fields.Read("decay", layer.decay, kDecay);
  fields.Read("gain", layer.gain, kDecibels);
  fields.Read("at", layer.at, kMoment);
  // Each start time gets a pitch of 0 unless the recipe lists its own. With "at": [0, 0.5],
  // leaving out "pitch" gives two zeros, while "pitch": 3 gives one entry and is refused.
  layer.pitch.resize(layer.at.size());
  fields.Read("pitch", layer.pitch, kSemitones);
  if (layer.pitch.size() != layer.at.size()) throw fields.Error("pitch", "needs as many entries as at");
  // Fields of the other kind of layer fail here as well: "tempo" is never asked for beside
  // "synth", nor "notes" beside "tune".
  fields.RefuseUnknownFields();
  return layer;
}

Recipe ReadRecipe(const std::string& name, const Json& object, const std::filesystem::path& file) {
  // The dump has sorted keys and no comments, so reordering fields or editing comments keeps the
  // cache entry. The name is not part of it, so renaming a sound keeps the entry too.
  Recipe recipe{.place = Place{file.string()} / name, .name = name, .fingerprint = object.dump()};
  // Takes an unsigned char because isalnum is undefined for negative values.
  const auto fitsFileName = [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '.';
  };
  if (name.empty() || !std::ranges::all_of(name, fitsFileName)) {
    throw recipe.place.Error("a name is made of letters, digits, dots and underscores");
  }
  Reader fields(object, recipe.place);
  fields.Read("sox", recipe.sox);
  fields.Read("loudness", recipe.loudness, kDecibels);
  fields.Read("length", recipe.length, kDuration);
  fields.Read("loop", recipe.loop);
  fields.Read("music", recipe.music);
  fields.Read("variants", recipe.variants, kSemitones);
  if (recipe.loop && recipe.length == 0) throw fields.Error("length", "a loop needs one");

  const Json* layers = fields.Find("layers");
  if (!layers || !layers->is_array() || layers->empty())
    throw fields.Error("layers", "expected a list of layers");
  for (const Json& layer : *layers) {
    const Place place = recipe.place / fmt::format("layer {}", recipe.layers.size() + 1);
    recipe.layers.push_back(ReadLayer(layer, place, file.parent_path()));
    // The JSON holds only a tune's file name, so its text is added here; otherwise an edited tune
    // would still find the old clips.
    recipe.fingerprint += recipe.layers.back().score;
  }
  fields.RefuseUnknownFields();
  return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
  const Place place{file.string()};
  Json sounds;
  try {
    // Comments are allowed in recipe files. Syntax errors are thrown as JSON exceptions and
    // rethrown below with the file's place.
    sounds = Json::parse(ReadFile(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw place.Error(error.what());
  }
  if (!sounds.is_object()) throw place.Error("expected an object of sounds by name");

  std::vector<Recipe> recipes;
  for (const auto& sound : sounds.items()) recipes.push_back(ReadRecipe(sound.key(), sound.value(), file));
  return recipes;
}

}  // namespace nine::bake
