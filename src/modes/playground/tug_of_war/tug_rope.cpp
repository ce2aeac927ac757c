/*
 * Rebuilds the rope's line on each late update from two height curves, one slack and one taut,
 * blended by tension. Events start tweens that change tension and twang; OnLateUpdate then reads
 * both fields, gathers the pullers' grips, and places the points and the ribbon. A rope marked
 * dropped starts taut, falls, and registers for no events.
 */
#include "modes/playground/tug_of_war/tug_rope.h"

#include "engine/particles/particle_emitter.h"
#include "framework/events/event_dispatcher.h"
#include "modes/playground/tug_of_war/tug_player.h"

namespace nine {
namespace {

// World units.
constexpr float kHalfLength = 24;  // Past the edge of the widest window, even after the end pull.
// The 48 units are cut into steps of 0.25, which makes 193 points.
constexpr int kSegments = 192;
constexpr float kSlackSag = 1.1f;
constexpr float kTailLength = 1.8f;  // From the last hand down to the deck.
constexpr float kTwang = 0.2f;
constexpr float kTremble = 0.018f;

constexpr float kTwangsASecond = 9;
constexpr float kTwangSeconds = 0.7f;
constexpr float kTightenSeconds = 0.45f;

// 0 at both ends and 1 half way.
float Arch(float from, float to, float x) { return std::sin(kPi * Clamp01(InverseLerp(from, to, x))); }

}  // namespace

void TugRope::Describe(Fields& fields) {
  fields.Required("line", line);
  fields.Required("tugObject", tugObject);
  fields.Required("ribbon", ribbon);
  fields.Required("deckY", deckY);
  fields.Required("edgeX", edgeX);
  fields.Required("heldY", heldY);
  fields.Optional("dropped", dropped);
}

void TugRope::OnStart() {
  if (dropped) {
    // The fall has to start from full tension. The return skips the listeners below, so the match
    // never tightens this rope again.
    tension = 1;
    return Tighten(0, Ease::OutBounce);
  }
  RegisterListener(this, EventID::StartGame, [this] { Tighten(1, Ease::OutBack); });
  RegisterListener(this, EventID::EndTimeCountdown, [this] { Tighten(0, Ease::OutBounce); });
  RegisterListener(this, EventID::StartMove, &TugRope::Twang);
}

void TugRope::Tighten(float value, Ease ease) {
  TweenValue(tension, value, kTightenSeconds, [this](float now) { tension = now; }).With(ease);
}

void TugRope::Twang() {
  TweenValue(kTwang, 0, kTwangSeconds, [this](float now) { twang = now; });
  ribbon->GetBelow<ParticleEmitter>()->Play();
}

void TugRope::OnLateUpdate() {
  const std::vector<Vec2> grips = Grips();
  const auto height = [&](float x) { return Lerp(SlackHeight(x), TautHeight(x, grips), tension); };

  // The points move with the teams, and the twist of the rope with them.
  const float middle = tugObject->Position().x;
  line->points.clear();
  for (int i = 0; i <= kSegments; ++i) {
    const float x = middle + Lerp(-kHalfLength, kHalfLength, float(i) / kSegments);
    line->points.emplace_back(x, height(x));
  }
  ribbon->SetPosition({middle, height(middle)});
}

std::vector<Vec2> TugRope::Grips() const {
  std::vector<Vec2> grips;
  for (const auto& puller : tugObject->GetAllBelow<TugPlayer>()) {
    if (puller->HoldsRope()) grips.push_back(puller->Grip());
  }
  // TautHeight searches by x with upper_bound, which needs this order.
  std::ranges::sort(grips, {}, [](Vec2 grip) { return grip.x; });
  return grips;
}

float TugRope::SlackHeight(float x) const { return deckY - kSlackSag * Arch(-edgeX, edgeX, x); }

float TugRope::TautHeight(float x, const std::vector<Vec2>& grips) const {
  if (dropped || grips.empty()) return heldY;

  // Finds the first grip strictly to the right of x. Between two grips this gives from.x <= x <
  // to.x, so the span is never zero wide, even if two hands share an x.
  const auto right = std::ranges::upper_bound(grips, x, {}, [](Vec2 grip) { return grip.x; });
  if (right == grips.begin() || right == grips.end()) {
    const Vec2 last = right == grips.begin() ? grips.front() : grips.back();
    // Half an arch eases the tail down: 0.9 from the hand it has come 0.71 of the way, at 1.8 it
    // is on the deck, and the min keeps it there farther out.
    return Lerp(last.y, deckY, Arch(0, 2 * kTailLength, std::min(std::abs(x - last.x), kTailLength)));
  }

  // Only the long span between the teams is free to shake.
  const Vec2 from = *(right - 1);
  const Vec2 to = *right;
  const float swing = std::sin(float(Time().Now()) * kTwangsASecond * 2 * kPi);
  // Right after a pull the middle of the span swings by up to 0.018 + 0.2 = 0.218 units, while the
  // hands at its ends stay still.
  const float shake = to.x - from.x > 2 * edgeX ? (kTremble + twang) * swing : 0;
  return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x)) + shake * Arch(from.x, to.x, x);
}

}  // namespace nine
