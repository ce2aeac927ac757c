// The shade that sweeps off a skill's button as it recharges, with the seconds that are left.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nine {

class CooldownDial final : public Component {
 public:
  void Describe(Fields& fields) override;

  // In game time. Replaces a cooldown that is under way.
  void StartCountdown(float seconds);
  // Ready at once, without a word.
  void Clear();

  Signal<> ready;

 private:
  void OnCreate() override { Clear(); }
  void Show(float secondsLeft, float seconds);

  Ref<Image> shade;
  Ref<Label> secondsText;
  std::string unit;  // Follows the number.
  Tween sweep;
};

}  // namespace nine
