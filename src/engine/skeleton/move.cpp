/*
 * Evaluates compiled moves. FitSlopes runs once a curve's keys are complete; after that, At finds
 * the two keys around a moment and Between blends them by the ease of the later one. Move::Apply
 * does this for each curve and writes the results into the pose, leaving other channels alone.
 */
#include "engine/skeleton/move.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/ease.h"

namespace nine {
namespace {

float Gradient(const Curve::Key& from, const Curve::Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

// The harmonic mean keeps a cubic monotone between its keys (Fritsch and Butland).
float SlopeBetween(float arriving, float leaving) {
  // Slopes of 2 and 6 give 24 / 8 = 3. Opposite signs mark a peak or a dip, which gets 0; the same
  // test keeps a sum of zero out of the division.
  return arriving * leaving <= 0 ? 0 : 2 * arriving * leaving / (arriving + leaving);
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float t) {
  const float span = to.time - from.time;
  const float rest = 1 - t;
  // Slopes are per second and `t` is a share of the span, so `span` converts them.
  return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * rest * (from.slope * rest - to.slope * t);
}

float Between(const Curve::Key& from, const Curve::Key& to, float t) {
  const auto eased = [&](Ease ease) { return std::lerp(from.value, to.value, Eased(ease, t)); };
  switch (to.ease) {
    case KeyEase::Smooth: return Hermite(from, to, t);
    case KeyEase::Linear: return eased(Ease::Linear);
    case KeyEase::In: return eased(Ease::InQuad);
    case KeyEase::Out: return eased(Ease::OutQuad);
    case KeyEase::InOut: return eased(Ease::InOutQuad);
    case KeyEase::Back: return eased(Ease::OutBack);
    case KeyEase::Elastic: return eased(Ease::OutElastic);
    case KeyEase::Bounce: return eased(Ease::OutBounce);
    case KeyEase::Step: break;
  }
  return from.value;
}

}  // namespace

void Curve::FitSlopes() {
  // There must be at least one key, or the subtraction wraps round.
  const size_t last = keys.size() - 1;
  for (size_t i = 1; i < last; ++i) {
    keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
  }
  if (period > 0 && last > 0) {
    // The first and last keys of a loop are the same moment, so they share the slope across the
    // seam. Open ends keep 0.
    keys[0].slope = SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
    keys[last].slope = keys[0].slope;
  }
}

float Curve::At(float time) const {
  time -= lag;
  // Rounding down also brings a negative time into the loop: with a period of 2 and a lag of 0.5,
  // time 0 reads the curve at 1.5.
  if (period > 0) time -= period * std::floor(time / period);
  const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& previous = next[-1];
  if (next == keys.end() || next->value == previous.value) return previous.value;
  return Between(previous, *next, (time - previous.time) / (next->time - previous.time));
}

void Move::Apply(float time, std::span<float> pose) const {
  for (const Curve& curve : curves) {
    // Curves that hold their last key get the full time: with a length of 1 and a lag of 0.2, the
    // end is reached at 1.2.
    pose[curve.channel] = curve.At(curve.period > 0 ? std::min(time, length) : time);
  }
}

int Move::CountEvents(std::string_view event) const {
  return int(std::ranges::count_if(
      cues, [&](const Cue& cue) { return cue.kind == Cue::Kind::Event && cue.name == event; }));
}

}  // namespace nine
