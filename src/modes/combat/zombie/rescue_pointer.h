// Shows the way to a stranded survivor who is out of sight, or hidden under a control. It keeps to the rim of
// its own box, and slides along it out of the way of the controls.
#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace nine {

class RescuePointer final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override;
  bool IsUnderControl(Vec2 spot) const;

  Ref<Box> rim;
  Ref<Node> badge;
  Ref<Node> arrow;                   // Points right at rest.
  std::vector<Ref<Node>> keepClear;  // Controls, each with a box.
};

}  // namespace nine
