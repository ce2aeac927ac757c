/*
 * Moves a figure by the joystick: each fixed step turns it, sets its velocity, and chooses between
 * running and idling. isWalking carries the state over from the step before, so that a stop can be
 * noticed.
 */
#include "modes/rope_and_run/building/character_building_game.h"

#include "core/characters/heroes.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

constexpr float kIdleRate = 1.5f;

}  // namespace

void CharacterBuildingGame::Describe(Fields& fields) {
  fields.Required("characterAnimationController", characterAnimationController);
  fields.Required("singleJoystick", singleJoystick);
  fields.Required("body", body);
  fields.Optional("startScale", startScale);
  fields.Optional("runSpeed", runSpeed);
}

void CharacterBuildingGame::OnStart() {
  DressAsPlayer(*characterAnimationController->characterSkeleton);
  StandIdle();
}

void CharacterBuildingGame::OnFixedStep() {
  Flip();
  const Vec2 input = singleJoystick->GetInput();
  body->velocity = input * runSpeed;

  // The exchange hands back the old value, so StandIdle draws a random idle once per stop and not
  // on every step at rest.
  const bool wasWalking = std::exchange(isWalking, input != Vec2());
  if (isWalking) {
    characterAnimationController->SetAnimation(CharacterState::Run_Tindle[3], true);
  } else if (wasWalking) {
    StandIdle();
  }
}

void CharacterBuildingGame::Flip() {
  const float lean = singleJoystick->GetInput().x;
  // With startScale 1, a lean of -0.3 gives an x scale of -1. A lean of 0 keeps the last facing.
  if (lean != 0) node->SetScale({std::copysign(startScale, lean), startScale});
}

void CharacterBuildingGame::StandIdle() {
  characterAnimationController->SetAnimation(Utils::GetRandom(CharacterState::Idle), true, kIdleRate);
}

}  // namespace nine
