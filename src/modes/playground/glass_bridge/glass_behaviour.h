// One panel of the bridge.
#pragma once

#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/render/explodable.h"

namespace nine {

class GlassBehaviour final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsExploded() const { return exploded; }

  // Shatters it if it is breakable and still whole, and says whether it did.
  bool Explode();
  // Shatters a safe panel too.
  void ForceBreak();
  // Gives a breakable panel away.
  void ShowCanBreak();
  // It has taken a jumper's weight.
  void Hold() { pane->Flash(kHoldFlashSeconds); }

  // Each landing point serves once, so that jumpers do not stand in each other. After that, the middle.
  Vec2 GetJumpPos();

  bool canBreak = true;

 private:
  static constexpr float kHoldFlashSeconds = 0.45f;

  void OnCreate() override { GetList(); }

  void GetList() { jumpPos = landingPoints->Children(); }
  void BreakGlass();

  Ref<SpriteRenderer> pane;
  Ref<Explodable> explodable;
  Ref<ParticleEmitter> splinters;
  Ref<Node> boder;
  Ref<Node> cracks;
  Ref<Node> landingPoints;
  Color coloronUseItem;
  float explosionForce = 4;

  std::vector<Ref<Node>> jumpPos;
  bool exploded = false;
};

}  // namespace nine
