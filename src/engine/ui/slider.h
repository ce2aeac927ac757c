// A value that is dragged from left to right.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace nine {

class Slider final : public Control {
 public:
  void Describe(Fields& fields) override;

  float Value() const { return value; }
  // Tells nobody.
  void SetValue(float newValue);

  // When the player moves it.
  Signal<float> changed;
  float min = 0;
  float max = 1;

 private:
  void OnEnable() override { SetValue(value); }
  void OnPress(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
  bool KeepsDrag() const override { return true; }

  float value = 0;
  Ref<Image> fill;
  Ref<Box> knob;  // Travels the width of the slider.
};

}  // namespace nine
