// Plays on the arrow keys, looking up five times a second: keeps out of reach and leaves itself a way out,
// fetches survivors when the way is free, and casts the skill into a crowd. To lose, it walks up to the
// nearest zombie.
#include "engine/physics/queries.h"
#include "modes/combat/zombie/zombie_controller.h"
#include "modes/combat/zombie/zombie_mode_manager.h"
#include "playtest/pilot.h"

namespace nine::playtest {
namespace {

constexpr float kGlance = 0.2f;  // Seconds.
constexpr float kPace = 5;       // A gunner's, in units a second.
constexpr float kStride = 1.6f;  // How far the next move is followed...
constexpr float kEscape = 6;     // ...and how far the best way on from there.
constexpr float kEscapeWeight = 0.3f;
constexpr float kElbowRoom = 0.5f;
constexpr float kWallShyness = 4;
constexpr float kCastWithin = 5.5f;
constexpr Rect kOpenLawn{{-15, -7}, {15, 6}};
// For each unit off the lawn. A squad that gives way into a corner is soon pinned there by a large wave.
constexpr float kCornerShyness = 5;

// The berth that is given to each kind of threat.
constexpr float kClawBerth = 3;
constexpr float kBlastBerth = 6;  // Also for a boss.

struct Threat {
  Vec2 position;
  float berth;
  float speed;
};

std::vector<Threat> Threats() {
  std::vector<Threat> threats;
  for (const PathFollower* follower : PathFollower::All()) {
    const Ref<ZombieController> doll = follower->node->Get<ZombieController>();
    const bool isPlain = doll && doll->Type() == ZombieController::TypeZombie::Normal;
    threats.push_back({follower->node->Position(), isPlain ? kClawBerth : kBlastBerth, follower->maxSpeed});
  }
  return threats;
}

// Standing still, and the eight that the arrows give.
std::vector<Vec2> Ways() {
  std::vector<Vec2> ways{{0, 0}};
  for (int eighth = 0; eighth < 8; ++eighth) ways.push_back(Direction(45.f * float(eighth)));
  return ways;
}

// Every threat is taken to spend those seconds making straight for the place.
float DangerAt(Vec2 place, float seconds, const std::vector<Threat>& threats) {
  float danger = 0;
  for (const Threat& threat : threats) {
    const float depth =
        std::max(threat.berth + threat.speed * seconds - Distance(place, threat.position), 0.f);
    danger += depth * depth;
  }
  return danger;
}

struct Leg {
  Vec2 end;
  float cost;  // Low is good.
};

// A walk that sets out `start` seconds from now, and stops short at an obstacle.
Leg Walk(Vec2 from, Vec2 way, float length, float start, const std::vector<Threat>& threats) {
  const auto bar = way == Vec2() ? std::nullopt : Raycast(from, way, length + kElbowRoom, {"Obstacle"});
  const float room = bar ? std::max(bar->distance - kElbowRoom, 0.f) : length;
  Leg leg{from + way * room, room < kStride ? kWallShyness : 0};
  for (const float ahead : {length / 3, length * 2 / 3, length})
    leg.cost += DangerAt(from + way * std::min(ahead, room), start + ahead / kPace, threats);
  return leg;
}

float CostOfEscape(Vec2 from, const std::vector<Threat>& threats) {
  float least = std::numeric_limits<float>::max();
  for (const Vec2& way : Ways())
    least = std::min(least, Walk(from, way, kEscape, kStride / kPace, threats).cost);
  return least;
}

float CostOf(Vec2 way, const std::vector<Threat>& threats) {
  const ZombieModeManager& manager = ZombieModeManager::Instance();
  float cost = 0;
  for (const auto& member : manager.ListPlayer())
    cost +=
        Walk(member->node->Position(), way, kStride, 0, threats).cost / float(manager.ListPlayer().size());

  const Vec2 place = Walk(manager.Player().node->Position(), way, kStride, 0, threats).end;
  cost += kEscapeWeight * CostOfEscape(place, threats);
  if (const auto survivor = manager.Stranded()) return cost + Distance(place, survivor->node->Position());
  const Vec2 open{std::clamp(place.x, kOpenLawn.min.x, kOpenLawn.max.x),
                  std::clamp(place.y, kOpenLawn.min.y, kOpenLawn.max.y)};
  return cost + kCornerShyness * Distance(place, open);
}

class ZombiePilot final : public Pilot {
  void Play() override {
    const ZombieModeManager& manager = ZombieModeManager::Instance();
    if (!manager.IsPlayGame()) Tap("playButtonEvent");
    if (!manager.IsInPlay()) return Steer({});

    const std::vector<Threat> threats = Threats();
    const Vec2 leader = manager.Player().node->Position();
    const auto distance = [leader](const Threat& threat) { return Distance(leader, threat.position); };
    const Threat nearest = threats.empty() ? Threat{leader, 0, 0} : std::ranges::min(threats, {}, distance);
    if (!WantsToWin()) return Steer(distance(nearest) > 0.7f ? nearest.position - leader : Vec2());

    Hold(Key::R, !threats.empty() && distance(nearest) < kCastWithin && Dice().Chance(0.5f));
    Steer(std::ranges::min(Ways(), {}, [&](Vec2 way) { return CostOf(way, threats); }));
    Wait(kGlance);
  }
};

const PilotFor<ZombiePilot> kEntry("GameZombie");

}  // namespace
}  // namespace nine::playtest
