// The win screen's bar of bonus multipliers, and the pointer that sweeps along it.
#pragma once

#include "engine/scene/component.h"

namespace nine {

class MultiplierBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Moves the pointer on by that much time, turning it round at either end.
  void Sweep(float seconds);
  // The multiplier under the pointer.
  int ValueCoinGet() const;

  float timeMove = 4;  // The pointer's speed, in world units a second.

 private:
  Ref<Node> arrowTrans;
  Ref<Node> min;
  Ref<Node> max;
  bool isMovingRight = false;
};

}  // namespace nine
