// Puts a level's layout into the scene, which by itself is only the canyon.
#pragma once

#include <string>

#include "modes/rope_and_run/rope_rescue/level_progress_data_rope.h"

namespace nine {

class LoadLevelRopeManager final : public SceneSingleton<LoadLevelRopeManager> {
 public:
  void Describe(Fields& fields) override;

  // The level that the player has come to.
  void SpawLevel() { LoadLevel(LevelProgressDataRope::Instance().Current()); }
  // In place of the one that is there. A missing or broken file is logged and leaves none.
  Routine LoadLevel(LevelProgress level);
  std::string GetLinkLevel(const LevelProgress& level) const;

  Ref<Node> ObjLevel() const { return objLevel; }

  bool isPlaying = false;  // From the level's start to its result.

 private:
  std::string commonLinkLevel = "Levels/Level_";
  std::string linkLevelZombieStart = "LevelZombiesStart/LevelZombieStart_";
  std::string linkLevelZombieKill = "LevelZombiesKill/LevelZombiesKill_";

  Ref<Node> objLevel;
  std::string linkLevel;
};

// Opens the scene: its menu, and then either the level or the hub.
class RopeCommonUI final : public Component {
  void OnStart() override;
};

}  // namespace nine
