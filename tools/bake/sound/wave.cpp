/*
 * Measures and edits interleaved float samples. Times in seconds become whole frames through
 * FramesIn and are then multiplied by the channel count, so that cuts and offsets fall between
 * frames and the channels stay in step. Nothing here limits the level: sums and gains may pass
 * full scale, and the caller has to measure the peak. Most edits work in place, while Mono and
 * Transposed return a new wave.
 */
#include "bake/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nine::bake {
namespace {

constexpr float kLoudnessWindow = 0.1f;  // seconds
constexpr float kBlowWindow = 0.05f;     // seconds
constexpr float kBassCutoff = 120;       // hertz
constexpr float kSilence = -48;          // dB below the peak

// Must not be given a negative time, which would wrap to a huge unsigned count.
std::size_t FramesIn(float seconds) { return std::lround(static_cast<double>(seconds) * kSampleRate); }

// Catmull-Rom, between b and c.
float Interpolate(float a, float b, float c, float d, float t) {
  // At t = 0 this is b and at t = 1 it is c, so neighbouring stretches meet.
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
// An amplitude of 0 gives minus infinity, which compares as lower than any threshold.
float ToDecibels(float amplitude) { return 20 * std::log10(amplitude); }

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// `low` follows the bass of its channel, and only what is left after subtracting it is measured.
// `window` is a ring of the latest squares, 4410 for each channel.
float Wave::Loudness() const {
  constexpr float kBassFollow = 2 * std::numbers::pi_v<float> * kBassCutoff / kSampleRate;
  std::vector<float> bass(channels);
  std::vector<double> window(FramesIn(kLoudnessWindow) * channels);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    float& low = bass[i % channels];
    low += (samples[i] - low) * kBassFollow;
    const double square = (samples[i] - low) * (samples[i] - low);
    double& oldest = window[i % window.size()];
    // Adding the newest square and taking off the one it replaces keeps the sum without going over
    // the window again.
    energy += square - oldest;
    oldest = square;
    most = std::max(most, energy);
  }
  // Divides by the whole window even if the sound is shorter: 50 ms of a steady hiss measures 3 dB
  // less than 100 ms of it.
  return ToDecibels(std::sqrt(most / window.size()));
}

double Wave::LoudestAt() const {
  const std::size_t window = std::min(FramesIn(kBlowWindow), Frames());
  std::vector<double> energies(Frames());
  for (std::size_t i = 0; i < samples.size(); ++i) energies[i / channels] += double(samples[i]) * samples[i];
  double energy = 0;
  // Below any energy, so that even a silent wave settles on its first full window. Of equally loud
  // windows the earliest wins.
  double most = -1;
  std::size_t loudestEnd = window;
  for (std::size_t frame = 0; frame < Frames(); ++frame) {
    energy += energies[frame] - (frame >= window ? energies[frame - window] : 0);
    if (frame + 1 >= window && energy > most) {
      most = energy;
      loudestEnd = frame + 1;
    }
  }
  return (static_cast<double>(loudestEnd) - window / 2.0) / kSampleRate;
}

void Wave::Amplify(float factor) {
  for (float& sample : samples) sample *= factor;
}

// `other` must have the same number of channels. A gap before `atSeconds` is filled with silence.
void Wave::Add(const Wave& other, float atSeconds) {
  const std::size_t start = FramesIn(atSeconds) * channels;
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

Wave Wave::Mono() const {
  Wave mono{1, std::vector<float>(Frames())};
  for (std::size_t i = 0; i < samples.size(); ++i) mono.samples[i / channels] += samples[i] / channels;
  return mono;
}

Wave Wave::Transposed(float semitones) const {
  if (semitones == 0) return *this;
  // 12 semitones give a step of 2 and half the length; -12 give 0.5 and twice the length.
  const double step = std::exp2(semitones / 12.0);
  Wave result{.channels = channels};
  for (double position = 0; position < Frames(); position += step) {
    const long frame = static_cast<long>(position);
    for (int channel = 0; channel < channels; ++channel) {
      const auto at = [&](long index) {
        return index >= 0 && index < static_cast<long>(Frames()) ? samples[index * channels + channel] : 0.0f;
      };
      result.samples.push_back(
          Interpolate(at(frame - 1), at(frame), at(frame + 1), at(frame + 2), position - frame));
    }
  }
  return result;
}

void Wave::SetLength(float seconds) { samples.resize(FramesIn(seconds) * channels); }

void Wave::FoldIntoLoop(float seconds) {
  const std::size_t loop = FramesIn(seconds) * channels;
  // A tail longer than the loop goes round more than once: in a loop of 4 samples, sample 9 lands
  // on 1. The loop must not be empty, as the remainder needs a divisor.
  for (std::size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
  samples.resize(loop);
}

void Wave::TrimSilence() {
  const auto audible = [floor = Peak() * FromDecibels(kSilence)](float sample) {
    return std::abs(sample) > floor;
  };
  const auto first = std::ranges::find_if(samples, audible);
  // A wave of zeros has a floor of 0 with nothing above it, and is left as it is.
  if (first == samples.end()) return;
  const auto last = std::find_if(samples.rbegin(), samples.rend(), audible).base() - 1;
  const std::size_t firstFrame = (first - samples.begin()) / channels;
  const std::size_t lastFrame = (last - samples.begin()) / channels;
  // The end goes first, because erasing the start would shift `lastFrame`.
  samples.resize((lastFrame + 1) * channels);
  samples.erase(samples.begin(), samples.begin() + firstFrame * channels);
}

void Wave::Shape(float attack, float decay) {
  const float rise = FramesIn(attack);
  const float fall = Frames() - rise;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float frame = i / channels;
    // With 1000 frames, a rise of 100 and a decay of 2, frame 550 is halfway down: 0.5 squared
    // gives 0.25. A rise of 0 never reaches the division by it.
    samples[i] *= frame < rise ? frame / rise : std::pow(1 - (frame - rise) / fall, decay);
  }
}

void Wave::FadeOut(float seconds) {
  const std::size_t count = std::min(FramesIn(seconds) * channels, samples.size());
  // Counts back from the end: with a count of 4 the last samples are multiplied by 0.75, 0.5, 0.25
  // and 0.
  for (std::size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

}  // namespace nine::bake
