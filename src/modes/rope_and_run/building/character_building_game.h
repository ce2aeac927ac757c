// The figure that the stick walks through the building.
#pragma once

#include "core/characters/character_animation_controller.h"
#include "engine/physics/body.h"
#include "framework/utils/single_joystick.h"

namespace nine {

class CharacterBuildingGame final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Faces the way that the stick leans, if it leans to either side.
  void Flip();

 private:
  void OnStart() override;
  void OnFixedStep() override;
  void StandIdle();

  Ref<CharacterAnimationController> characterAnimationController;
  Ref<SingleJoystick> singleJoystick;
  Ref<Body> body;
  float startScale = 1;
  float runSpeed = 20;  // Units a second.

  bool isWalking = false;
};

}  // namespace nine
