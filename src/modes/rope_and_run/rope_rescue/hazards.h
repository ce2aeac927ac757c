// What knocks riders off the rope. The rope itself passes in front of them all.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/rope/sprite_laser.h"

namespace nine {

// A blade that spins, and runs back and forth between two points measured from its node.
class SawModeRope final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Stop();

 private:
  void OnStart() override { Run(); }
  Routine Run();

  Ref<Node> blade;
  Ref<LineRenderer> track;
  Vec2 startPos;
  Vec2 endPos;
  float moveSpeed = 2;

  bool canRotate = true;
  float rotateTarget = -360;
  float rotateSpeed = 1;  // Seconds to get there.
  Tween::Repeat rotateLoopType = Tween::Repeat::Restart;
};

// Goes off at the first touch. Its blast kills by its tag.
class BoomModeRope final : public Component {
 public:
  void Describe(Fields& fields) override;

  Signal<> eventBoom;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Collider> collTriggerPlayer;
  Ref<Node> attackDame;
  Ref<Node> img;
};

// Switches a laser on and off for ever.
class AutoLaser final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override { Blink(); }
  Routine Blink();

  Ref<SpriteLaser> laser;
  Ref<Node> charge;     // Swells until the laser fires.
  float time1 = 1;      // Seconds on.
  float time2 = 1;      // Seconds off.
  float timeDelay = 0;  // Before it first comes on.
};

// Makes a laser deadly.
class LaserDetect final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("allLasersInScene", allLasersInScene); }

 private:
  void OnStart() override;

  Ref<SpriteLaser> allLasersInScene;
};

}  // namespace nine
