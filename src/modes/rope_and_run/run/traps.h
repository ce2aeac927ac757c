// The traps. Each plays its attack every five seconds of real time and knows nothing of the runners, who die
// of the tags on its colliders. Traps laid together begin their attacks together.
#pragma once

#include <string>

#include "engine/skeleton/skeleton.h"
#include "modes/rope_and_run/run/item_audio.h"

namespace nine {

class CyclingTrap : public Component {
 public:
  static constexpr float kTimePerAttack = 5;

  void Describe(Fields& fields) override;

 protected:
  // From the start of the wind-up until it is at rest. The next one cuts it short, which can happen when
  // game time has stood still.
  virtual Routine Attack() = 0;

  TrackEntry GotoIdle() { return ske->Play("idle", {.loop = true}); }
  void PlaySFX();

  Ref<Skeleton> ske;

 private:
  void OnStart() override { Cycle(); }
  Routine Cycle();

  Ref<ItemAudio> itemAudio;
  std::string itemSFXName;
};

// Deadly from the end of its strike until it has begun to draw back, which is the first round of its idle.
class StickingTrap : public CyclingTrap {
 public:
  StickingTrap(std::string_view move, float stuckSeconds) : move(move), stuckSeconds(stuckSeconds) {}
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  Routine Attack() override;

  const std::string_view move;
  const float stuckSeconds;
  Ref<Node> stuckColider;
};

// Deadly between the events "attack" and "attack_end" of its move.
class FlaringTrap : public CyclingTrap {
 public:
  explicit FlaringTrap(std::string_view move) : move(move) {}
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  Routine Attack() override;
  void HandleEvent(std::string event);

  const std::string_view move;
  Ref<Node> attackCollier;
};

// Leaves everything to its moves "Attack" and "Idle".
class AnimatedTrap : public CyclingTrap {
  Routine Attack() override;
};

// Spikes.
struct TongLao final : StickingTrap {
  TongLao() : StickingTrap("x", 0.75f) {}
};
// A hammer.
struct TrapBua final : StickingTrap {
  TrapBua() : StickingTrap("attack", 0.5f) {}
};
// A press.
struct MayDap final : StickingTrap {
  MayDap() : StickingTrap("attack", 0.5f) {}
};
// A falling blade.
struct TrapDaoCatDoc final : StickingTrap {
  TrapDaoCatDoc() : StickingTrap("attack", 0.75f) {}
};

// A burner.
struct Bepluas final : FlaringTrap {
  Bepluas() : FlaringTrap("attack") {}
};
// Pincers.
struct TrapCuaCang final : FlaringTrap {
  TrapCuaCang() : FlaringTrap("animation2") {}
};

// Something in a box, a swiping paw, and a pool.
struct TrapMeoHop final : AnimatedTrap {};
struct TrapMeoQuatay final : AnimatedTrap {};
struct TrapVungnuocLacay final : AnimatedTrap {};

// A prankster, who is heard as the wind-up begins.
class TrapThangranhcon final : public CyclingTrap {
  Routine Attack() override;
};

// A blade that never rests.
class TrapDaoXoayDeu final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("ske", ske); }

 private:
  void OnStart() override { ske->Play("idle", {.loop = true}); }

  Ref<Skeleton> ske;
};

}  // namespace nine
