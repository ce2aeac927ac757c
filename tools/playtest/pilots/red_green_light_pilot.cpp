// Plays by the green bar, as a careful person does: a little slow off the mark, and letting go just before it
// is full.
#include "engine/ui/image.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/red_green_light/red_green_light_mode_manager.h"
#include "playtest/pilot.h"

namespace nine::playtest {
namespace {

constexpr float kNearlyFull = 0.95f;
constexpr float kSlowStart = 0.3f;  // Seconds.

bool IsGreen() {
  const Ref<BaseUIMenu> menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu);
  const Ref<Node> bar = menu->node->Find("Bar/Fill");
  return !LevelManager::Current()->IsPlayGame() || bar->Get<Image>()->Fill() < kNearlyFull;
}

class RedGreenLightPilot final : public Pilot {
  void Play() override {
    const RedGreenLightModeManager& manager = RedGreenLightModeManager::Instance();
    if (!manager.IsCharacterStartMoveDone() || manager.waitToSpinItem) return Release();
    if (!IsPressing() && Tap("itemGameButton")) return;

    if (WantsToWin() && !IsGreen()) return Release();
    if (IsPressing()) return;
    Wait(kSlowStart);
    PressAt(ScreenCentre());
  }
};

const PilotFor<RedGreenLightPilot> kEntry("GameRedGreenLight");

}  // namespace
}  // namespace nine::playtest
