// The player's runner: it sprints while the screen, or the space bar, is held.
#pragma once

#include "framework/singletons/singleton.h"
#include "modes/rope_and_run/run/racer.h"

namespace nine {

class CharacterRunController final : public SceneSingleton<CharacterRunController, Racer> {
 public:
  // Stands in front of the trap that killed it until the next press, so that the player picks the moment to
  // go past it. A runner that walked on at once could be revived into a strike it had no way to avoid.
  void Reive();
  // The same, after half a second of real time.
  Routine HoiSinh();
  bool WaitsForPress() const { return waitsForPress; }
  // The press after a revive: off it goes, sprinting for as long as the press is held.
  void SetOffAgain();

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
  bool waitsForPress = false;
};

}  // namespace nine
