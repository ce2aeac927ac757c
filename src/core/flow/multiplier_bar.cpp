#include "core/flow/multiplier_bar.h"

#include <cmath>

namespace nine {
namespace {

constexpr float kCanvasUnitsPerUnit = 108;
constexpr float kTurningDistance = 0.1f * kCanvasUnitsPerUnit;

struct Zone {
  float rightEdge;  // From the middle of the bar. The edge itself belongs to the zone.
  int multiplier;
};

// Left to right, as the bar is drawn.
constexpr Zone kZones[] = {{-175, 2}, {-50, 3}, {45, 5}, {172, 3}};
constexpr int kLastZoneMultiplier = 2;

}  // namespace

void MultiplierBar::Describe(Fields& fields) {
  fields.Required("arrowTrans", arrowTrans);
  fields.Required("min", min);
  fields.Required("max", max);
  fields.Optional("timeMove", timeMove);
}

void MultiplierBar::Sweep(float seconds) {
  const float end = (isMovingRight ? max : min)->LocalPosition().x;
  const float reach = timeMove * kCanvasUnitsPerUnit * seconds;
  Vec2 place = arrowTrans->LocalPosition();
  place.x += std::clamp(end - place.x, -reach, reach);
  arrowTrans->SetLocalPosition(place);
  if (std::abs(end - place.x) <= kTurningDistance) isMovingRight = !isMovingRight;
}

int MultiplierBar::ValueCoinGet() const {
  for (const Zone& zone : kZones) {
    if (arrowTrans->LocalPosition().x <= zone.rightEdge) return zone.multiplier;
  }
  return kLastZoneMultiplier;
}

}  // namespace nine
