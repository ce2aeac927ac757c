// A runner that obeys the doll, always a little late. Too late, and it is still sliding when the scan comes
// on.
#pragma once

#include "modes/playground/red_green_light/character_red_green_light.h"

namespace nine {

class BotRedGreenLightController final : public CharacterRedGreenLight {
 public:
  BotRedGreenLightController() : CharacterRedGreenLight(CharacterType::Bot) {}

  void SetSkin(int id) override;

 private:
  void OnStart() override;
  // Each replaces only a call of its own kind that is still to come.
  void DelayMove();
  void DelayStopMove();

  Timer delayedMove;
  Timer delayedStop;
};

}  // namespace nine
