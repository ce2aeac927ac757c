// The player's runner: it sprints while the screen, or the space bar, is held.
#pragma once

#include "framework/singletons/singleton.h"
#include "modes/rope_and_run/run/racer.h"

namespace nine {

class CharacterRunController final : public SceneSingleton<CharacterRunController, Racer> {
 public:
  // Walks on from in front of the trap that killed it.
  void Reive();
  // The same, after half a second of real time.
  Routine HoiSinh();

  // From now on the camera keeps up with the runner.
  static void StartCameraFollow();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void Win() override;
  void OnKilled(Collider& hazard) override;
  Routine StartTouch(bool sprinting);

  Vec2 reivePos;
};

}  // namespace nine
