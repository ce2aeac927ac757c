// The level table, assets/levels/glass_bridge.json.
#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace nine {

struct LevelGlassBridgeInfo {
  void Describe(Fields& fields) {
    fields.Required("bots", bots);
    fields.Required("timeMax", timeMax);
  }

  // How many of the scene's bots queue up, first in its list first. Each one tries rows before the player, or
  // after the player's first jump, and so shows which panes hold.
  int bots = 0;
  int timeMax = 0;  // Ticks of the clock.
};

struct AllLevelGlassBridge {
  void Describe(Fields& fields) { fields.Required("allLevelInfo", allLevelInfo); }

  std::vector<LevelGlassBridgeInfo> allLevelInfo;
};

}  // namespace nine
