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
  void CarryOnAfterSpin() override { InviteFirstPress(); }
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
