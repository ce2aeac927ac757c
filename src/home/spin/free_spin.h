// The lucky wheel's free spin, which comes back some hours after each one, and the badge that says it is
// ready.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace nine {

int64_t SecondsBetweenFreeSpins();
// By the web time or, while it has not answered, the device's clock. 1 or less once the spin is free.
int64_t SecondsUntilFreeSpin();

// On the button that opens the wheel, so that a free spin is not left waiting unseen.
class FreeSpinBadge final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override { watch = Watch(); }
  Routine Watch();
  void Refresh();

  Ref<Node> badge;
  Routine watch;
};

}  // namespace nine
