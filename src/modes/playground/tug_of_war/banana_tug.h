// The peel that is tossed under the rivals' feet. As soon as one of them treads on it, the match is won.
#pragma once

#include "engine/physics/body.h"

namespace nine {

class BananaTug final : public Component {
 public:
  void Describe(Fields& fields) override;

  Routine ThrowBanana(Vec2 start);
  // For whoever stands on it. Does nothing before it has landed, or a second time.
  Routine CheckWin();

 private:
  Ref<Node> bananaObject;
  Ref<Node> bananaFx;  // The streak that it leaves.
  Ref<Body> rigidbody2D;
  Ref<Node> jumpTarget;
  Ref<Node> skateTarget;
  Vec2 offset;  // From the thrower's feet to the hand.
  float jumpPower = 0;
  float jumpDuration = 0;
  Ease ease = Ease::Linear;
  float rotateDuration = 0;  // Of one turn.
  int rotateCount = 0;
  float bananaSkateSpeed = 0;  // Seconds.

  bool throwed = false;
};

}  // namespace nine
