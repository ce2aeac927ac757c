// One of the tins on the counter.
#pragma once

#include "engine/physics/collider.h"

namespace nine {

class CandySlotController final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Comes up close, to the middle, and opens.
  Routine CandySlotSelected();
  void CandySlotNotSelected();

  Signal<> actionCandyMoveCenter;

 private:
  void OpenCandySlot();

  Ref<CircleCollider> myCollider;
  Ref<Node> lidTrans;
  Ref<Node> transMoveNotSelected;
};

}  // namespace nine
