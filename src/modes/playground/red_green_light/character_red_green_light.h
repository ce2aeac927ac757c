// A runner, the player's or a bot. It gathers and loses speed gradually, so it slides on for a moment after
// it is told to stop, and the doll's scan catches whoever is still moving.
#pragma once

#include <string_view>

#include "core/characters/character_animation_controller.h"
#include "core/characters/character_type.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace nine {

class CharacterRedGreenLight : public Component {
 public:
  explicit CharacterRedGreenLight(CharacterType type) : characterType(type) {}

  void Describe(Fields& fields) override;
  virtual void SetSkin(int id) = 0;

  void Move();
  void StopMove();
  void Idle();
  void CharacterCanMove(bool value) { canMove = value; }
  // Stops running without changing the animation.
  void SlowToAStop() { isSetHorizontalMove = false; }

  // Crosses the line, walks on and dances.
  void Win();
  // Takes its place among the winners where it stands. Celebrate must follow.
  void Finish();
  void Celebrate();
  // Drops out of the race unhurt.
  void Lose();
  // Shot at once, without a chance to escape.
  void Dead();
  void Revive();

  bool IsRacing() const { return state == State::Racing; }
  bool IsDead() const { return state == State::Dead; }
  bool IsMoving() const;

  const CharacterType characterType;

 protected:
  // Each step that the scan sees it move.
  virtual void OnSeenMoving();
  // When it has finished, been shot or dropped out.
  virtual void OnLeftRace() {}
  virtual std::string_view RunAnimation() const;

  Ref<CharacterAnimationController> characterAnimationControl;
  Ref<Node> name;       // The number over its head, and the player's marker.
  float moveSpeed = 1;  // Units a second.
  bool canMove = false;

 private:
  enum class State { Racing, Won, Lost, Dead };

  void OnUpdate() override;
  void OnFixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void LeaveRace(State outcome);
  Routine WalkOn();
  Routine DelaySetDead();
  void Fall();
  float GroundSpeed() const;
  // The time scale of the run moves at which the feet keep pace with the ground at that speed.
  float Stride(float speed) const;
  void PlayRun(float speed);
  void KeepStride();
  void RaiseDust(bool raised);

  Ref<Collider> charCollider;
  Ref<Body> charRigidBody;
  Ref<Node> shadowFakeSpriteRender;
  Ref<ParticleEmitter> dust;
  int moveDirection = -1;
  float speedChangeHorizontalMove = 2;  // Of horizontalMove, each second.

  State state = State::Racing;
  bool isSetHorizontalMove = false;  // Told to run.
  float horizontalMove = 0;          // From 0, standing, to 1, full speed.
  bool isRaisingDust = false;
  std::string_view runMove;  // While it is running, the move that its legs keep pace in.
  Routine caught;
};

}  // namespace nine
