/*
 * Takes one person over the rope, past enemies and coins, and into a place in the rows at the far
 * end. RopeRider supplies the shared movement, and the overrides here add the looks and the
 * counting. Join starts a stranded person on what is left of a rescuer's path.
 */
#include "modes/rope_and_run/rope_rescue/follow.h"

#include "framework/audio/audio_manager.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/pickups.h"

namespace nine {
namespace {

constexpr float kJoinInterval = 0.05f;
constexpr int kRowLength = 10;
const Vec2 kNextInRow{0.3f, 0};
// Further, for each place in the row, that one who got across is drawn from it.
constexpr float kDrawnApart = 0.08f;
const Vec2 kNextRow{-0.1f, 0.15f};

}  // namespace

void Follow::Describe(Fields& fields) {
  RopeRider::Describe(fields);
  fields.Required("setAnimation", setAnimation);
}

void Follow::Death() {
  // A false from KnockOut ends it before any count changes. CountOffRope comes before PeopleDie,
  // because PeopleDie tests whether the rope is empty.
  if (!setAnimation->KnockOut()) return;
  CountOffRope();
  GameRopeManager::Instance().PeopleDie();
  Shot("Die");
}

void Follow::Join(Follow& rescuer) {
  joinPoint = rescuer.node->Position();
  waypoints = rescuer.waypoints;
  waypointindex = rescuer.waypointindex;
  // At once, or the level could be judged in the moment between the rescuer's end and this one's start.
  CountOnRope();
  // The count goes up before it is used, so the first one picked up waits 0.05 seconds and the
  // third 0.15, which strings them out behind the rescuer.
  After(float(++rescuer.countHelp) * kJoinInterval, [this] {
    node->layer = "Character";
    SetEnabled(true);
  });
}

void Follow::OnLeaveDock() {
  setAnimation->SetLayerSwing();
  setAnimation->SetAminStartSwing();
}

void Follow::OnMeet(Collider& other) {
  if (other.HasTag("Enemy") && IsUnderWay()) return Death();
  if (!other.HasTag("Coin") || !other.IsEnabled()) return;

  const Ref<CoinInRope> coin = other.node->Get<CoinInRope>();
  Shot("CollectCoin");
  LevelRopeManager::Instance().CollectCoin(coin->CoinValue());
  coin->ActiveDisplayValueText();
  coin->Collect();
}

void Follow::GoHome() {
  Land();
  LineUp();
}

Routine Follow::LineUp() {
  // Read after Land and before the walk, since later arrivals lengthen the list. Index 23 is
  // column 3 of row 2, which puts it (0.9 - 0.2, 0.3) = (0.7, 0.3) from lastpos.
  const int index = int(GameRopeManager::Instance().reachedpeople.size()) - 1;
  const Vec2 spot = GameRopeManager::Instance().lastpos->Position() + kNextInRow * float(index % kRowLength) +
                    kNextRow * float(index / kRowLength);
  setAnimation->SetState(HumanState::Idle);
  setAnimation->StandInRow(index, kDrawnApart * float(index % kRowLength));

  co_await node->MoveTo(spot, AtSpeed(movespeed));
  setAnimation->SetState(HumanState::Win);
  SetEnabled(false);
}

}  // namespace nine
