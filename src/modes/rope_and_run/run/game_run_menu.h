// Run's menu: the first press starts the race, and the first after a revive sets the runner off again. In
// between the runner reads the presses itself.
#pragma once

#include "engine/animator/animator.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class GameRunMenu final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void PlayButtonClick();
  // Before the first press, and again after a revive, which waits for a press too.
  void ShowHints(bool shown);
  void ShowLoss(std::string_view trigger);

  Ref<Animator> uiAnimator;
  Ref<TouchArea> playButtonEvent;  // Its children are the start hints.
  bool isPlayGame = false;
  bool isLose = false;
};

}  // namespace nine
