/*
 * Computes each curve from its family's In form: Out is that form turned about, and InOut joins a
 * half of each.
 */
#include "engine/tween/ease.h"

#include "engine/base/maths.h"

namespace nine {
namespace {

// In the order of Ease, which lists each as In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
  const auto arc = [t](float centre, float peak) {
    const float offset = t * 2.75f - centre;
    return offset * offset + peak;
  };
  // Four equal parabolas, of which the lowest counts. At t = 0.5 the second gives 0.125 squared +
  // 0.75, about 0.766.
  return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

float EaseIn(Family family, float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * t - 10);
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Family::Elastic: return std::exp2(10 * t - 10) * std::cos((10 * t - 10) * 2 * kPi / 3);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are pinned here because some formulas miss them: Expo at 0 would give about 0.001.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

  // InOutQuad has index 5: family 1, Quad, and remainder 2. At t = 0.75 it gives 1 - 0.25 / 2 =
  // 0.875.
  const int index = int(ease) - int(Ease::InSine);
  const auto family = Family(index / 3);
  switch (index % 3) {
    case 0: return EaseIn(family, t);
    case 1: return 1 - EaseIn(family, 1 - t);
    default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
  }
}

}  // namespace nine
