// One runner of the column. It makes for its place in the file unless it is pushing something.
#pragma once

#include "engine/physics/body.h"
#include "modes/rope_and_run/tsunami/anim_player_tsunami.h"

namespace nine {

class PlayerTsunami final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Gives whether it left the ground. It floats down slowly until EndJump drops it.
  bool Jump();
  void EndJump();
  // It will jump as soon as it is on the ground.
  void SetJumpCache();

  void SetCheckGround(bool value);
  void SetCheckPush(bool value) { isPush = value; }
  // Its place in the file, from 0 at the front.
  void SetIndexPos(int index);
  void ChangeSortingOrderPlayer(int index) { animPlayerTsunami->SetSortingOrder(index % 2 == 0 ? 1 : 0); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Body> rb2d;
  Ref<Node> objShadow;
  Ref<AnimPlayerTsunami> animPlayerTsunami;
  float jumpForce = 5;  // Units a second.

  float posX = 0;
  bool isGround = false;
  bool isJump = false;
  bool isPush = false;
  bool setAnimRun = false;  // The run is to start again on landing.
  bool jumpCache = false;
};

}  // namespace nine
