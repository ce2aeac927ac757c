// The flapper at the top of a prize wheel, which each passing spoke flicks aside.
#pragma once

#include "engine/scene/component.h"

namespace nine {

class WheelPointer final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("wheelCircle", wheelCircle); }

  // Watches a wheel of equal sectors, with a spoke under the pointer at the rotation `spokeAngle`, for as
  // long as `turn` runs.
  Routine Ride(Tween turn, float sectorAngle, float spokeAngle = 0);

  Signal<> flicked;

 private:
  void Flick();

  Ref<Node> wheelCircle;
};

}  // namespace nine
