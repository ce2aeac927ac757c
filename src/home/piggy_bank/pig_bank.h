// The piggy bank on the home panel: a button that shows how full it is.
#pragma once

#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace nine {

class PigBank final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh();

  Ref<Button> button;
  Ref<Skeleton> pig;
  Ref<Image> slider;
};

}  // namespace nine
