// Knows only what anyone watching would: it waits for the others to try a row, and guesses when nobody is
// left to. To lose it peeks.
#include "modes/playground/glass_bridge/game_glass_gridge_manager.h"
#include "playtest/pilot.h"

namespace nine::playtest {
namespace {

constexpr float kThought = 0.4f;  // Seconds.
constexpr int kHurry = 40;        // Ticks left.

GameGlassGridgeManager& Manager() { return GameGlassGridgeManager::Instance(); }

// Those behind the player in the queue are not called until the player has jumped.
bool SomeoneMayGoFirst() {
  const bool holdsUpTheQueue = Manager().player->CountJump() == 0;
  return std::ranges::any_of(Manager().listJumpGlassRandom, [&](const auto& jumper) {
    if (jumper == Manager().player || jumper->IsDead() || jumper->IsWin()) return false;
    return !holdsUpTheQueue || jumper->indexJump < Manager().PlayerTurn();
  });
}

class GlassBridgePilot final : public Pilot {
  void Play() override {
    if (Tap("itemGameButton")) return;
    if (!Manager().IsPlayGame()) return void(Tap("playButtonEvent"));
    const std::optional<GlassSide> side = Choose();
    if (side && Tap(side == GlassSide::Left ? "btnLeft" : "btnRight")) Wait(kThought);
  }

  std::optional<GlassSide> Choose() {
    using enum GlassSide;
    if (Manager().player->IsJumping()) return std::nullopt;
    const size_t next = size_t(Manager().player->CountJump());
    if (next == Manager().listStep.size()) return Left;

    const StepInGlass& row = *Manager().listStep[next];
    if (!WantsToWin()) return row.Panel(Left).canBreak ? Left : Right;
    if (row.TrueGlass()) return row.TrueGlass();
    if (SomeoneMayGoFirst() && Manager().Countdown()->TimeCountDown() > kHurry) return std::nullopt;
    return Dice().Chance(0.5f) ? Left : Right;
  }
};

const PilotFor<GlassBridgePilot> kEntry("GameGlassBridge");

}  // namespace
}  // namespace nine::playtest
