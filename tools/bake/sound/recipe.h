// A sound as it is written in assets/audio/. docs/sound.md explains the fields.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace nine::bake {

// Where something is written: the file, then the sound, the layer and the field as far as they are known.
struct Place {
  std::string text;

  Place operator/(const std::string& inner) const { return {text + ": " + inner}; }
  std::runtime_error Error(const std::string& why) const { return std::runtime_error(text + ": " + why); }
};

// Made either by sox from `synth` or by the band from `score`.
struct Layer {
  Place place;
  std::string synth;
  std::string score;       // a whole ABC tune
  std::string scoreField;  // the field it came from
  float tempo = 150;       // quarter notes a minute
  std::string sox;
  float length = 0;  // seconds; 0 lets a score ring out
  float attack = 0.003f;
  float decay = 2;
  float gain = 0;  // dB against the other layers
  std::vector<float> at = {0};
  std::vector<float> pitch;  // semitones, one for each of `at`
};

struct Recipe {
  Place place;
  std::string name;
  std::string fingerprint;  // differs whenever the clips would
  std::vector<Layer> layers;
  std::string sox;
  float loudness = -20;
  float length = 0;  // seconds; 0 trims the silence off both ends
  bool loop = false;
  bool music = false;
  std::vector<float> variants = {0};  // semitones
};

// Throws the `Place::Error` of the first thing wrong with the file.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace nine::bake
