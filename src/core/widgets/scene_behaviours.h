// Small behaviours that a scene can put on any node.
#pragma once

#include "engine/animator/animator.h"

namespace nine {

// Plays its animator's "show" and calls back at that clip's event "OnAnim".
class Anim final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("animator", animator); }

  // With no callback given, the last one is kept.
  void AnimRun(Callback<> callback = {});
  void OnAnim() { func(); }

 private:
  void OnCreate() override { animator->OnEvent("OnAnim", this, &Anim::OnAnim); }

  Ref<Animator> animator;
  Callback<> func;
};

// Spins its node.
class Rotate final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("ZSpeed", zSpeed); }

 private:
  void OnUpdate() override;

  float zSpeed = 2;  // Degrees in a sixtieth of a second.
};

// Scrolls its node leftwards along the x axis.
class MapMove final : public Component {
 public:
  void Describe(Fields& fields) override;
  void ActiveMove(bool value) { move = value; }

 private:
  void OnUpdate() override;
  void OnFixedStep() override;
  void Scroll(float seconds);

  float speed = 1;
  bool move = false;
  bool isUpdate = true;  // Otherwise it moves in the fixed steps.
};

// Destroys its node once that has fallen far out of the world.
class OutDestroyer final : public Component {
  void OnUpdate() override;
};

// Makes a beam flicker.
class RandomPositionMover final : public Component {
  void OnStart() override;
};

// For trying out a level: R loads the scene again at once.
class Reset final : public Component {
  void OnUpdate() override;
};

// Sets the order of the canvas on its node among the others.
class CanvasOverrideSetup final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("sortingOrder", sortingOrder); }

 private:
  void OnCreate() override;

  int sortingOrder = 0;
};

}  // namespace nine
