// The ribbon in the middle of the rope. The match goes to the tower whose flag it reaches.
#pragma once

#include "engine/physics/collider.h"
#include "framework/events/event_dispatcher.h"
#include "modes/playground/tug_of_war/tug_of_war_manager.h"

namespace nine {

class TugWinChecker final : public Component {
  void OnTriggerEnter(Collider& other) override {
    const bool isRight = other.HasTag(kRightPodiumTag);
    if (!isRight && !other.HasTag(kLeftPodiumTag)) return;
    PostEvent(this, EventID::TugEnd);
    TugOfWarManager::Instance().CheckWin(isRight);
  }
};

}  // namespace nine
