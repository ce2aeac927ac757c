// Plays on the arrow keys, looking up five times a second: keeps out of reach, fetches survivors when
// the way is free, and casts the skill into a crowd. To lose, it walks up to the nearest zombie.
#include "engine/physics/queries.h"
#include "modes/combat/zombie/zombie_controller.h"
#include "modes/combat/zombie/zombie_mode_manager.h"
#include "playtest/pilot.h"

namespace nine::playtest {
namespace {

constexpr float kGlance = 0.2f;  // Seconds.
constexpr float kStride = 1.6f;  // How far ahead a way is judged.
constexpr float kElbowRoom = 0.5f;
constexpr float kWallShyness = 4;
constexpr float kCastWithin = 5.5f;
constexpr Rect kOpenLawn{{-16, -8}, {16, 7}};

struct Threat {
  Vec2 position;
  float reach;
};

std::vector<Threat> Threats() {
  std::vector<Threat> threats;
  for (const PathFollower* follower : PathFollower::All()) {
    const Ref<ZombieController> doll = follower->node->Get<ZombieController>();
    const bool isPlain = doll && doll->Type() == ZombieController::TypeZombie::Normal;
    threats.push_back({follower->node->Position(), isPlain ? 3.5f : 7});
  }
  return threats;
}

float DangerAt(Vec2 place, const std::vector<Threat>& threats) {
  float danger = 0;
  for (const Threat& threat : threats) {
    const float depth = std::max(threat.reach - Distance(place, threat.position), 0.f);
    danger += depth * depth;
  }
  return danger;
}

// Low is good.
float CostOf(Vec2 way, const std::vector<Threat>& threats) {
  const ZombieModeManager& manager = ZombieModeManager::Instance();
  float cost = 0;
  for (const auto& member : manager.ListPlayer()) {
    const Vec2 from = member->node->Position();
    const auto bar = way == Vec2() ? std::nullopt : Raycast(from, way, 2 * kStride, {"Obstacle"});
    const float room = bar ? std::max(bar->distance - kElbowRoom, 0.f) : 2 * kStride;
    if (room < kStride) cost += kWallShyness;
    for (const float ahead : {kStride / 2, kStride, 2 * kStride})
      cost += DangerAt(from + way * std::min(ahead, room), threats);
  }
  cost /= float(manager.ListPlayer().size());

  const Vec2 place = manager.Player().node->Position() + way * kStride;
  if (const auto survivor = manager.Stranded()) return cost + Distance(place, survivor->node->Position());
  const Vec2 open{std::clamp(place.x, kOpenLawn.min.x, kOpenLawn.max.x),
                  std::clamp(place.y, kOpenLawn.min.y, kOpenLawn.max.y)};
  return cost + 1.5f * Distance(place, open);
}

class ZombiePilot final : public Pilot {
  void Play() override {
    const ZombieModeManager& manager = ZombieModeManager::Instance();
    if (!manager.IsPlayGame()) Tap("playButtonEvent");
    if (!manager.IsInPlay()) return Steer({});

    const std::vector<Threat> threats = Threats();
    const Vec2 leader = manager.Player().node->Position();
    const auto distance = [leader](const Threat& threat) { return Distance(leader, threat.position); };
    const Threat nearest = threats.empty() ? Threat{leader, 0} : std::ranges::min(threats, {}, distance);
    if (!WantsToWin()) return Steer(distance(nearest) > 0.7f ? nearest.position - leader : Vec2());

    Hold(Key::R, !threats.empty() && distance(nearest) < kCastWithin && Dice().Chance(0.5f));
    std::vector<Vec2> ways{{0, 0}};
    for (int eighth = 0; eighth < 8; ++eighth) ways.push_back(Direction(45.f * float(eighth)));
    Steer(std::ranges::min(ways, {}, [&](Vec2 way) { return CostOf(way, threats); }));
    Wait(kGlance);
  }
};

const PilotFor<ZombiePilot> kEntry("GameZombie");

}  // namespace
}  // namespace nine::playtest
