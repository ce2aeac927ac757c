// Shows the level's clock as minutes and seconds, and beeps through the last nine.
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace nine {

class ClockText final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("timeCountdownGamePlayText", label); }

  // It follows the current manager's LevelClock by itself. This is for a mode that counts in its own way.
  void ChangeTextTimeCountdownGamePlay(int value);

 private:
  void OnStart() override;

  Ref<Label> label;
};

}  // namespace nine
