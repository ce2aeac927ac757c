// Taps once for a middling angle and again for nearly full power, which ends close to the mattress. To lose,
// it lets the marble fall at its feet.
#include "framework/ui/canvas_manager.h"
#include "modes/playground/marbles/game_bi_menu.h"
#include "playtest/pilot.h"

namespace nine::playtest {
namespace {

constexpr float kAngle = 55;  // Of the needle, which starts at more.
constexpr float kPower = 0.86f;

class MarblesPilot final : public Pilot {
  void Play() override {
    if (Tap("playButtonEvent")) return;
    const Ref<GameBiMenu> menu =
        CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->node->Get<GameBiMenu>();
    if (menu->IsPlayersTurn() && (!WantsToWin() || IsTheMoment(*menu))) Tap("controlButtonEvent");
  }

  static bool IsTheMoment(const GameBiMenu& menu) {
    if (menu.StepInTurn() == GameBiMenu::Step::Aiming) return menu.node->Find("kim")->Rotation() <= kAngle;
    return menu.node->Find("fill")->Get<Image>()->Fill() >= kPower;
  }
};

const PilotFor<MarblesPilot> kEntry("GameBi");

}  // namespace
}  // namespace nine::playtest
