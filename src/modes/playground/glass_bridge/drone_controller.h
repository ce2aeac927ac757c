// The Drone item: it flies up one side of the bridge and shoots out whatever is breakable there.
#pragma once

#include <vector>

#include "engine/skeleton/skeleton.h"
#include "modes/playground/glass_bridge/step_in_glass.h"

namespace nine {

class DroneController final : public Component {
 public:
  void Describe(Fields& fields) override;

  Routine Spawn();
  // Over each of the rows in turn, then away past the far platform.
  Routine DroneMove(std::vector<Ref<StepInGlass>> rows, Vec2 farPlatform);

 private:
  void OnStart() override;

  TrackEntry SetAnimation(std::string_view name, bool loop) { return drone->Play(name, {.loop = loop}); }
  Routine Attack();
  void AffterAnimAttack() { effAttack->Play(); }
  void OnAttack(const TrackEntry& entry, std::string_view event);

  Ref<Skeleton> drone;
  Ref<ParticleEmitter> effAttack;
  Ref<Node> fire1;
  Ref<Node> fire2;
};

}  // namespace nine
