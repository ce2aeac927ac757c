// Walks a figure in from off the screen to its place at the start line, once.
#pragma once

#include "core/characters/character_animation_controller.h"

namespace nine {

// A manager starts the walk when its mode was picked on the hub; otherwise the hub's closing does.
class PlayerMoveIn final : public Component {
 public:
  void Describe(Fields& fields) override;

  Routine MoveToStart();

 private:
  void OnStart() override;

  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<Node> targetMove;
  float moveSpeed = 3;
  // Units a second that a planted foot travels in the run moves at skeleton scale 1. If given, the legs keep
  // pace with the walk; if not, the moves play at their own pace.
  float strideSpeed = 0;
  bool isPlayer = false;  // Its arrival is reported to the manager.
  bool isMoveStartGame = false;
};

}  // namespace nine
