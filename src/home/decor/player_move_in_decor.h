// The player's hero in the decor room, dancing and strolling from spot to spot.
#pragma once

#include <vector>

#include "engine/skeleton/skeleton.h"

namespace nine {

class PlayerMoveInDecor final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { figure->KillTweens(); }

  Routine Wander();
  Routine Dance();
  Routine Walk();

  Ref<Node> figure;  // The character and its shadow.
  Ref<Skeleton> character;
  Ref<Node> charPar;   // Where it stands as the room opens.
  Ref<Node> backPos;   // Its parent while it is behind the decorations,
  Ref<Node> frontPos;  // and in front of them.
  std::vector<Ref<Node>> listMovePosBack;
  std::vector<Ref<Node>> listMovePosFront;

  Ref<Node> currentPos;
};

}  // namespace nine
