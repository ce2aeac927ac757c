/*
 * Turns a recipe into finished waves, running sox, abc2midi and fluidsynth on files in the
 * workbench and mixing in memory. Mix renders each layer once and places copies of it in time and
 * pitch; Master then gives each transposed variant its length and loudness. The files have fixed
 * names such as in.f32 and out.f32, so on one workbench the steps must run one after another, each
 * result being read before the next overwrites it. Blaming puts the place of a recipe field in
 * front of an error from a step.
 */
#include "bake/sound/studio.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include <fmt/core.h>

namespace nine::bake {
namespace {

using Command = std::vector<std::string>;

constexpr float kSilent = -90;           // dB; a layer that never gets louder is a mistake
constexpr float kCeiling = -1;           // dB
constexpr float kSoxHeadroom = -18;      // dB; sox works in integers and its filters overshoot
constexpr float kEffectTail = 1.5f;      // seconds of room for a reverb to ring out
constexpr float kShortestFade = 0.004f;  // seconds; a cut any sharper clicks

// Splits at whitespace and knows no quotes, so paths, which may hold spaces, are pushed as words
// of their own.
void AppendWords(Command& command, const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) command.push_back(word);
}

// sox with repeatable noise and no dither, and the format of its input.
Command Sox(int channels) {
  Command command;
  AppendWords(command, fmt::format("sox -R -D -r {} -c {}", kSampleRate, channels));
  return command;
}

// The file has no header, so `channels` must be what the program wrote.
Wave ReadRaw(const std::filesystem::path& file, int channels) {
  const std::string bytes = ReadFile(file);
  Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (!wave.samples.empty())
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
  return wave;
}

std::filesystem::path WriteRaw(const Wave& wave, const Workbench& bench) {
  const std::filesystem::path file = bench / "in.f32";
  WriteFile(file, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
  return file;
}

// Silence is refused before the division. A peak of 0.5 brought to 0 dB is multiplied by 1 / 0.5 =
// 2.
void SetPeak(Wave& wave, float decibels) {
  const float peak = wave.Peak();
  if (peak < FromDecibels(kSilent)) throw std::runtime_error("comes out silent");
  wave.Amplify(FromDecibels(decibels) / peak);
}

// `input` is a file, or -n for effects that make their own sound.
Wave RunSox(const std::string& input, int channels, const std::string& effects, const Workbench& bench) {
  Command command = Sox(channels);
  command.insert(command.end(), {input, bench / "out.f32"});
  AppendWords(command, effects);
  bench.Run(command);
  return ReadRaw(bench / "out.f32", channels);
}

// Starting at -18 dB and stopping at -1 dB leaves the effects 17 dB by which they may raise the
// peak.
Wave ApplyEffects(Wave wave, const std::string& effects, const Workbench& bench) {
  SetPeak(wave, kSoxHeadroom);
  Wave result = RunSox(WriteRaw(wave, bench), wave.channels, effects, bench);
  if (result.Peak() > FromDecibels(kCeiling)) throw std::runtime_error("clips inside sox; boost less");
  return result;
}

Wave Synthesize(const Layer& layer, int channels, const Workbench& bench) {
  // Pink and brown noise wander off centre, which would thump.
  const std::string effects =
      fmt::format("synth {:f} {} gain {} highpass 35", layer.length, layer.synth, kSoxHeadroom);
  return RunSox("-n", channels, effects, bench);
}

Wave Perform(const Layer& layer, int channels, const Workbench& bench) {
  WriteFile(bench / "score.abc", layer.score);
  const std::string tempo = std::to_string(std::lround(layer.tempo));
  const std::string remarks =
      bench.Run({"abc2midi", bench / "score.abc", "-Q", tempo, "-o", bench / "score.mid"});
  // abc2midi reports success whatever it thought of the score.
  if (remarks.find("Error") != std::string::npos) throw std::runtime_error(remarks);

  // The empty command file keeps the user's own ~/.fluidsynth out of our sounds.
  Command command;
  AppendWords(command,
              fmt::format("fluidsynth -niq -f /dev/null -o synth.dynamic-sample-loading=1 -C0 -R{:d} "
                          "-T raw -O float -r {} -F",
                          channels == 2, kSampleRate));
  // The words above end in -F, so band.f32 has to come first here: it is the file to render to.
  command.insert(command.end(), {bench / "band.f32", NINE_SOUND_FONT, bench / "score.mid"});
  bench.Run(command);
  return channels == 2 ? ReadRaw(bench / "band.f32", 2) : ReadRaw(bench / "band.f32", 2).Mono();
}

// Runs one step and blames its failure on a field.
template <class Step>
Wave Blaming(const Place& place, Step step) {
  try {
    Wave wave = step();
    // Inside the try, so that a silent result is blamed on the field too. It also undoes the
    // headroom left for sox.
    SetPeak(wave, 0);
    return wave;
  } catch (const std::runtime_error& error) {
    throw place.Error(error.what());
  }
}

Wave RenderLayer(const Layer& layer, int channels, const Workbench& bench) {
  Wave wave = layer.score.empty()
                  ? Blaming(layer.place / "synth", [&] { return Synthesize(layer, channels, bench); })
                  : Blaming(layer.place / layer.scoreField, [&] { return Perform(layer, channels, bench); });
  if (layer.length > 0) wave.SetLength(layer.length);
  if (!layer.sox.empty())
    wave = Blaming(layer.place / "sox", [&] { return ApplyEffects(wave, layer.sox, bench); });
  wave.Shape(layer.attack, layer.decay);
  // With a decay of 0 Shape leaves the end at full level, and this alone keeps it from clicking.
  wave.FadeOut(kShortestFade);

  // Layers start out equally loud, so that a gain means the same for a hiss as for a bell.
  const float loudness = wave.Loudness();
  // Pure silence measures minus infinity and must stop here, before it becomes an infinite gain. A
  // layer at -12 dB with a gain of -6 is raised by 6 dB.
  if (loudness < kSilent) throw layer.place.Error("comes out silent");
  wave.Amplify(FromDecibels(layer.gain - loudness));
  return wave;
}

Wave Mix(const Recipe& recipe, const Workbench& bench) {
  Wave mix{.channels = recipe.music ? 2 : 1};
  for (const Layer& layer : recipe.layers) {
    const Wave wave = RenderLayer(layer, mix.channels, bench);
    // Both lists are read with one index, so `pitch` must be as long as `at`.
    for (std::size_t i = 0; i < layer.at.size(); ++i) mix.Add(wave.Transposed(layer.pitch[i]), layer.at[i]);
  }
  if (recipe.sox.empty()) return mix;
  // Silence for a reverb to ring into; Master later cuts, folds or trims it.
  mix.SetLength(mix.Seconds() + kEffectTail);
  return Blaming(recipe.place / "sox", [&] { return ApplyEffects(mix, recipe.sox, bench); });
}

void Master(Wave& wave, const Recipe& recipe) {
  if (recipe.loop) {
    // No fade here, as it would be heard as a dip at every turn of the loop.
    wave.FoldIntoLoop(recipe.length);
  } else if (recipe.length > 0) {
    wave.SetLength(recipe.length);
    wave.FadeOut(recipe.length / 20);
  } else {
    wave.TrimSilence();
    wave.FadeOut(kShortestFade);
  }
  if (wave.Peak() < FromDecibels(kSilent)) throw(recipe.place / "length").Error("leaves only silence");

  // Comes after the cutting and fading, which change the measured loudness.
  wave.Amplify(FromDecibels(recipe.loudness - wave.Loudness()));
  // A peak of 1.3 dB is 2.3 over the ceiling and is reported as 3, rounded up so that following
  // the advice is enough.
  const float excess = ToDecibels(wave.Peak()) - kCeiling;
  if (excess > 0)
    throw(recipe.place / "loudness").Error(fmt::format("clips; lower it by {} dB", std::ceil(excess)));
}

}  // namespace

std::vector<Wave> RenderSound(const Recipe& recipe, const Workbench& bench) {
  const Wave mix = Mix(recipe, bench);
  std::vector<Wave> variants;
  for (const float semitones : recipe.variants)
    Master(variants.emplace_back(mix.Transposed(semitones)), recipe);
  return variants;
}

// Options placed before the output name apply to the output, and sox takes the container from the
// extension.
void Encode(const Wave& wave, const std::filesystem::path& file, const Workbench& bench) {
  Command command = Sox(wave.channels);
  command.push_back(WriteRaw(wave, bench));
  AppendWords(command, file.extension() == ".ogg" ? "--compression 5" : "--bits 16 --encoding signed");
  command.push_back(file);
  bench.Run(command);
}

}  // namespace nine::bake
