// Sizes the camera by the window's shape from a table, for a scene that the camera's own `field` does not
// suit. The canvas needs no table: it always shows the whole of its 1920 x 1080.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nine {

struct ResolutionInfor {
  void Describe(Fields& fields);

  float aspect = 1;   // Width over height.
  float camSize = 5;  // Half the height shown.
};

// Between two rows the size is interpolated; outside the table it is left alone.
class CanvasFollowDevice final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::vector<ResolutionInfor> resolutions;
  bool isInvert = false;  // The rows give height over width.
  bool changeCamSize = true;
  float aspect = 0;  // That it was last fitted to.
};

}  // namespace nine
