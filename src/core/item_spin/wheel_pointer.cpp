/*
 * Flicks the pointer, and emits flicked, whenever a spoke passes under it during a turn.
 */
#include "core/item_spin/wheel_pointer.h"

namespace nine {
namespace {

constexpr float kKickDegrees = 18;
constexpr float kSettleSeconds = 0.15f;

}  // namespace

Routine WheelPointer::Ride(Tween turn, float sectorAngle, float spokeAngle) {
  const auto sectorBelow = [&] {
    // The number changes just as a spoke passes. With 45 degree sectors and a spoke at 22.5, going
    // from 23 to 22 degrees takes it from 0 to -1. Several spokes in one frame make one flick.
    return int(std::floor((wheelCircle->Rotation() - spokeAngle) / sectorAngle));
  };
  for (int passed = sectorBelow(); turn.IsRunning();) {
    co_await NextFrame();
    if (passed != sectorBelow()) Flick();
    passed = sectorBelow();
  }
}

void WheelPointer::Flick() {
  // Otherwise the last flick's return to 0 would pull against this one.
  node->KillTweens();
  node->SetRotation(kKickDegrees);
  node->RotateTo(0, kSettleSeconds);
  flicked.Emit();
}

}  // namespace nine
