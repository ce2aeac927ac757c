// Rope Rescue: drags the ring along the level's route, waits for its moment and holds. To lose, it lets the
// clock run out.
#include "core/data/game_data.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/load_level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/player_script.h"
#include "playtest/pilot.h"
#include "playtest/pilots/rope_rescue_routes.h"

namespace nine::playtest {
namespace {

constexpr float kHandSpeed = 7;  // World units a second.
constexpr float kHandShake = 0.1f;
constexpr float kLookSeconds = 1;
constexpr float kSettleSeconds = 0.3f;

// One Play call carries a whole attempt: look, lay the rope unless the ring is already in place,
// wait for the moment, hold, let go. The waits happen inside the call, so the steps keep this
// order.
class RopeRescuePilot final : public Pilot {
  void Play() override {
    const Ref<Node> level = LoadLevelRopeManager::Instance().ObjLevel();
    if (!WantsToWin() || !level || !LoadLevelRopeManager::Instance().isPlaying) return;
    const Ref<PlayerScript> ring = level->GetBelow<PlayerScript>();
    const RopeRoute& route = kRopeRoutes.at(size_t(GameData::I().CurrentLevelRope()));

    Wait(kLookSeconds);
    if (!ring->Reached()) LayRope(ring->node->Position(), route, ring->HookPosition());
    WaitUntil([] { return GameRopeManager::Instance().GeneratDone(); });
    WaitForTheMoment(route);
    PressAt(ScreenCentre());
    WaitUntil([&] { return !ring->Reached() || LevelRopeManager::Instance().numberPeopleInDock == 0; });
    Release();
    // A call that found the ring still in place would skip LayRope and press again, so this one
    // ends only once the ring has come off.
    WaitUntil([&] { return !ring->Reached(); });
  }

  void LayRope(Vec2 hand, const RopeRoute& route, Vec2 hook) {
    PressAt(WorldToWindow(hand));
    Wait(kSettleSeconds);
    for (const Vec2& turn : route.turns) Sweep(hand, turn + Dice().InCircle(kHandShake));
    Sweep(hand, hook);
    Release();
    Wait(kSettleSeconds);
  }

  // Takes the hand by reference so that each leg starts where the last one ended. The loop ends on
  // exact equality, so MoveTowards has to land on the target and not step past it.
  void Sweep(Vec2& hand, Vec2 to) {
    while (hand != to) {
      hand = MoveTowards(hand, to, kHandSpeed * kFrameSeconds);
      MoveTo(WorldToWindow(hand));
      Wait(kFrameSeconds);
    }
  }

  // The hazards start with the clock, so its ticks keep their beat.
  void WaitForTheMoment(const RopeRoute& route) {
    // Zero marks a route without a beat, and must not reach the remainder below.
    if (route.beat == 0) return;
    const Ref<LevelClock> clock = LevelRopeManager::Instance().Countdown();
    const auto isOnTheBeat = [&] { return (clock->GetTimeMax() - clock->TimeCountDown()) % route.beat == 0; };
    // A beat already under way may be partly spent, so it is let pass first. With a beat of 3, a
    // call at 3 elapsed ticks waits through 4 and 5 and goes on as 6 arrives.
    WaitUntil([&] { return !isOnTheBeat(); });
    WaitUntil(isOnTheBeat);
    Wait(route.offbeat);
  }
};

const PilotFor<RopeRescuePilot> kEntry("GameRopeRescue");

}  // namespace
}  // namespace nine::playtest
