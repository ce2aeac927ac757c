// A beam along its node's x axis that ends on the first collider in its way, and says which.
#pragma once

#include "engine/physics/layers.h"
#include "engine/render/line_renderer.h"

namespace nine {

class SpriteLaser final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return on; }
  void SetOn(bool value);

  // At every fixed step in which the beam is on and meets something.
  Signal<Collider&> hit;

 private:
  void OnStart() override;
  void OnFixedStep() override;
  Ref<Collider> Aim();

  Ref<LineRenderer> beam;   // Its node is active while the laser is on.
  Ref<LineRenderer> guide;  // Shows at all times where the beam goes.
  Ref<Node> spot;           // Kept at the far end.
  LayerMask layers;
  float reach = 20;
  float flow = 3;  // Repeats of the beam's sprite that pass each second.
  bool on = false;
};

}  // namespace nine
