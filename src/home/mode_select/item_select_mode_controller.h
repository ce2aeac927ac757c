// One mode's card on the hub: its wins and losses, or its price while it is locked.
#pragma once

#include "core/data/mode_game_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nine {

class ItemSelectModeController final : public Component {
 public:
  void Describe(Fields& fields) override;

  ModeGameType Mode() const { return modeGameType; }
  bool IsLocked() const;
  int Price() const;  // Diamonds.

  void CheckUnlockMode();
  // Plays the lock's bursting open.
  void Celebrate();

  Ref<Button> button;

 private:
  void OnEnable() override { CheckUnlockMode(); }
  void UpdateProgress();

  ModeGameType modeGameType = ModeGameType::RedGreenLight;
  Ref<Node> lockObject;
  Ref<Label> infoLockText;
  Ref<Node> unlockedObject;
  Ref<Label> winCountText;
  Ref<Label> loseCountText;
  Ref<Image> fillProgressImage;
  Ref<Label> progressValueText;
  Ref<Node> affordableMark;
  Ref<Node> unlockEffect;
};

}  // namespace nine
