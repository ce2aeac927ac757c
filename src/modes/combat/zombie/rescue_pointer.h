// Shows the way to a stranded survivor who is out of sight. It keeps to the rim of its own box.
#pragma once

#include "engine/ui/box.h"

namespace nine {

class RescuePointer final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override;

  Ref<Box> rim;
  Ref<Node> badge;
  Ref<Node> arrow;  // Points right at rest.
};

}  // namespace nine
