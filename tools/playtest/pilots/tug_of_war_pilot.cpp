// Aims for the middle of the zone, and cannot tap sooner than a person could after the arrow sets off.
#include "modes/playground/tug_of_war/tug_of_war_manager.h"
#include "modes/playground/tug_of_war/tug_of_war_menu.h"
#include "playtest/pilot.h"

namespace nine::playtest {
namespace {

// Seconds.
constexpr float kSoonestTap = 0.2f;
constexpr float kUnsteadiness = 0.04f;  // Either way, on top of every pilot's own.

class TugOfWarPilot final : public Pilot {
  void Play() override {
    const TugOfWarManager& manager = TugOfWarManager::Instance();
    if (!manager.IsCharacterStartMoveDone() || manager.IsDecided() || Tap("itemGameButton")) return;
    if (!manager.IsPlayGame()) return TapAt(ScreenCentre());

    const TugOfWarMenu& menu = TugOfWarMenu::I();
    if (!menu.AwaitsTap()) return;
    const TimingBar& bar = menu.Bar();
    if (!bar.IsSweeping()) return TapAt(ScreenCentre());  // The tutorial.
    if (!WantsToWin()) return;

    const float toZone = (bar.SafeArea().centre - bar.ArrowX()) / menu.ArrowSpeed();
    Wait(std::max(toZone + Dice().Range(-kUnsteadiness, kUnsteadiness), kSoonestTap) - kReaction);
    TapAt(ScreenCentre());
  }
};

const PilotFor<TugOfWarPilot> kEntry("GameTug");

}  // namespace
}  // namespace nine::playtest
