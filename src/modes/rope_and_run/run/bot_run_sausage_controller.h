// A rival. It sprints and walks at random, dies on the traps, and comes back behind the player. It has no say
// in the result.
#pragma once

#include "modes/rope_and_run/run/bot_pace.h"
#include "modes/rope_and_run/run/racer.h"

namespace nine {

class BotRunSausageController final : public Racer {
 public:
  static constexpr int kFirstLayer = 2;
  static constexpr float kComesBackBehind = 8;  // Units.

  // Each layer is drawn in front of the one before, and in a lane a little nearer the eye.
  void SetLayer(int layer);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  void OnLateUpdate() override;
  void Win() override;
  void OnKilled(Collider&) override { CheckOnDie(); }
  Routine StartTouch();
  // Its return is due in a second or two, behind the player.
  void CheckOnDie();
  void Sauplayer();
  bool IsInACrowd() const;

  BotPace pace{*this};
};

}  // namespace nine
