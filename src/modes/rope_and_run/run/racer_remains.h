// What a trap leaves of a racer: two tumbling halves, a pancake, or a sooty bit of clockwork.
#pragma once

#include <array>

#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"

namespace nine {

class RacerRemains final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetSprites(Sprite head, Sprite torso);

  void DieByKnife();
  void DieByBua();  // Squashed or slimed.
  void DieByLua();  // Burnt.
  // Puts the racer back together.
  void ResertPostEff();

 private:
  void OnCreate() override;
  void ShowOnly(Ref<Node> shown);
  std::array<Ref<Body>, 3> Pieces() const { return {dau, than, xuong}; }

  Ref<Node> body;
  Ref<Node> effDeath;
  Ref<Node> effDeathBua;
  Ref<Node> effDeathLua;
  Ref<Body> dau;    // The head,
  Ref<Body> than;   // the torso
  Ref<Body> xuong;  // and the clockwork.
  Ref<SpriteRenderer> dauspr;
  Ref<SpriteRenderer> thanspr;
  Ref<SpriteRenderer> flatHead;
  float forceTorqueDau = 0;
  float forceTorqueChan = 0;

  std::array<Vec2, 3> homes;
};

}  // namespace nine
