// Sound in memory, and the editing that the baker does itself.
#pragma once

#include <cstddef>
#include <vector>

namespace nine::bake {

inline constexpr int kSampleRate = 44100;

float FromDecibels(float decibels);
float ToDecibels(float amplitude);

struct Wave {
  int channels = 1;
  std::vector<float> samples;  // interleaved; full scale is 1

  std::size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  float Peak() const;
  // The RMS of the loudest tenth of a second, in dB. Deep bass counts for little, as it does to the ear.
  float Loudness() const;
  // Seconds to the middle of its loudest 50 ms: where the blow of a swing or a hit is heard.
  double LoudestAt() const;

  void Amplify(float factor);
  void Add(const Wave& other, float atSeconds);
  Wave Mono() const;
  // Higher is shorter, as on a tape.
  Wave Transposed(float semitones) const;

  // Cuts, or pads with silence.
  void SetLength(float seconds);
  // Lays whatever rings on past `seconds` over the start, so that the end runs into the start without a seam.
  void FoldIntoLoop(float seconds);
  void TrimSilence();

  // Rises for `attack` seconds, then falls to nothing at the end: 0 holds, 1 is a line, more dies faster.
  void Shape(float attack, float decay);
  void FadeOut(float seconds);
};

}  // namespace nine::bake
