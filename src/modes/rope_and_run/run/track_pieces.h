// The small things along the track. Only the player's colliders, tagged "Player", set any of them off.
#pragma once

#include <string>

#include "engine/animator/animator.h"

namespace nine {

// On the top node of every trap.
class TrapInfor final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("trapId", trapId); }

  int trapId = 0;
};

// Marks the finish.
class Dich final : public Component {};

// Pays out once when it is touched.
class SpecialItem final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override;

  std::string itemId;
  int coins = 0;
  int diamonds = 0;
  std::string sound;
  std::string effect;  // A pool key.
};

// A length of belt, which lays the next when the runner enters its trigger.
class SpawnGround final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("copy", copy); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Prefab copy;
  Ref<Node> previous;
  bool isCopied = false;
};

// Runs up its flag as the player goes by. It has no say in where a revive begins.
class CheckPoint final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("animator", animator); }

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Animator> animator;
  bool isPassed = false;
};

// Water: it tells the runner to sink while walking and to rise while sprinting.
class Watter final : public Component {
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace nine
