/*
 * Searches two fixed tables for a name, pitched instruments first and then drums, and turns the
 * number found into MIDI directives for an ABC tune.
 */
#include "bake/sound/instruments.h"

#include <fmt/core.h>

namespace nine::bake {
namespace {

struct Instrument {
  std::string_view name;
  // A program number in kPitched, but a percussion key in kDrums.
  int number;
};

// General MIDI programs, counted from 0.
constexpr Instrument kPitched[] = {
    {"celesta", 8},    {"glockenspiel", 9},   {"music box", 10}, {"vibraphone", 11},  {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},         {"accordion", 21}, {"pizzicato", 45},   {"harp", 46},
    {"timpani", 47},   {"choir", 52},         {"voice", 53},     {"trumpet", 56},     {"trombone", 57},
    {"tuba", 58},      {"muted trumpet", 59}, {"brass", 61},     {"bassoon", 70},     {"clarinet", 71},
    {"piccolo", 72},   {"ocarina", 79},       {"kalimba", 108},  {"steel drum", 114}, {"woodblock", 115},
    {"taiko", 116},    {"applause", 126},
};

// General MIDI percussion keys.
constexpr Instrument kDrums[] = {
    {"kick", 36},  {"rim", 37},        {"snare", 38},  {"clap", 39},     {"tom", 45},
    {"crash", 49}, {"tambourine", 54}, {"splash", 55}, {"cowbell", 56},  {"rattle", 58},
    {"bongo", 60}, {"guiro", 74},      {"claves", 75}, {"triangle", 81},
};

}  // namespace

// "harp" gives "%%MIDI program 46". "kick" gives channel 10, which General MIDI keeps for
// percussion, and a drummap line that makes the note C sound key 36.
std::string InstrumentSetup(std::string_view name) {
  for (const Instrument& instrument : kPitched) {
    if (instrument.name == name) return fmt::format("%%MIDI program {}\n", instrument.number);
  }
  for (const Instrument& drum : kDrums) {
    if (drum.name == name) return fmt::format("%%MIDI channel 10\n%%MIDI drummap C {}\n", drum.number);
  }
  // ReadPhrase takes the empty result as its sign to refuse the recipe.
  return {};
}

}  // namespace nine::bake
