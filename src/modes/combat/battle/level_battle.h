// The level table, assets/levels/battle.json.
#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace nine {

struct LevelBattleInfo {
  void Describe(Fields& fields) {
    fields.Required("bots", bots);
    fields.Required("skilled", skilled);
    fields.Required("speedUp", speedUp);
  }

  int bots = 0;       // How many of the scene's bots fight, the first in it first.
  int skilled = 0;    // How many of those, the last first, have a skill to use.
  float speedUp = 0;  // Units a second on top of each bot's own speed.
};

struct AllLevelBattle {
  void Describe(Fields& fields) { fields.Required("allLevelInfo", allLevelInfo); }

  std::vector<LevelBattleInfo> allLevelInfo;
};

}  // namespace nine
