// The screen over the canyon: the level's name, and the clock, which it runs.
#pragma once

#include "core/level/level_clock.h"
#include "engine/animator/animator.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class RopeResuceMenu final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Animator> animator;
  Ref<Label> levelNameText;
  Ref<LevelClock> clock;
};

}  // namespace nine
