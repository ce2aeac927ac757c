// The ring on the rope's loose end, which is all that the player controls: drag it, drop it on the hook, then
// hold anywhere to send the crowd across.
#pragma once

#include "engine/animator/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rope/wrapping_rope.h"
#include "modes/rope_and_run/rope_rescue/rope_2d.h"

namespace nine {

class PlayerScript final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Whether the ring rests on the hook.
  bool Reached() const { return reached; }
  Vec2 HookPosition() const { return hook->Position(); }

 private:
  void OnEnable() override;
  void OnStart() override { RopeColor(); }
  void OnDisable() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsDragged() const;
  void TryGrab();
  Routine LetGoIfResting();
  void LetGo();
  void SnapToHook();
  void Hold();
  void RopeColor();
  void OnCompletedLevel1();

  Ref<Node> hook;
  Ref<Animator> circle;  // The halo round the hook.
  Ref<WrappingRope> rope;
  Ref<Rope2D> rope2D;
  Ref<Body> rb2D;
  LayerMask endLayer;
  Ref<SpriteRenderer> ringSprite;
  Color yellowSprite;  // Loose.
  Color greenSprite;   // Hooked.
  Color blackSprite;   // Bearing riders.
  float speed = 0;     // Times the square of the fixed step, it is the share of its lag made up in each.
  Rect reach;          // Keeps it out from under the buttons, where it could not be picked up again.

  bool reached = false;
  bool inArea = false;
  bool selectEnd = false;
  bool firstInput = true;
  bool firstPeople = true;
  Timer firstRelease;
  Timer freezing;
  Routine resting;
};

}  // namespace nine
