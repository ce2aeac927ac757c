// The screen over the field: hold anywhere to run, and watch the green bar fill as the song runs out.
#pragma once

#include "engine/ui/image.h"
#include "modes/playground/common/playground_menu.h"

namespace nine {

class RedGreenLightMenu final : public PlaygroundItemMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { playButtonEvent->node->SetActive(false); }
  void OnStart() override;

  // --- Before play

  void OnWalkedIn();
  // The race goes on behind a wheel opened during it: the doll sings and turns, and the clock runs.
  bool StopsClockForSpin() const override { return false; }
  void CarryOnAfterSpin() override;
  void InviteFirstPress();

  // --- Play

  void PlayButtonEventDown();
  void PlayButtonEventUp();
  void UseItem() override;
  void StartLevel(bool startMove);
  void SetNoticeFillImage(float time);
  void RemoveNotice();
  void HideNotice();

  Ref<Node> tapToPlayText;
  Ref<Image> noticeFill;

  bool isPlay = false;
};

}  // namespace nine
