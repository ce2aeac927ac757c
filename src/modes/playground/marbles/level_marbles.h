// The level table, assets/levels/marbles.json.
#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace nine {

struct LevelMarblesInfo {
  void Describe(Fields& fields) {
    fields.Required("timeMax", timeMax);
    fields.Required("TotalTurn", TotalTurn);
    fields.Required("botRolling", botRolling);
  }

  int timeMax = 0;    // Seconds of the match.
  int TotalTurn = 0;  // Throws. Six leave a third pair to settle one each; four shoot both at one each.
  // The rolling damping of the bot's marbles once they have landed. The less it is, the further they run on.
  float botRolling = 0;
};

struct AllLevelMarbles {
  void Describe(Fields& fields) { fields.Required("allLevelInfo", allLevelInfo); }

  std::vector<LevelMarblesInfo> allLevelInfo;
};

}  // namespace nine
