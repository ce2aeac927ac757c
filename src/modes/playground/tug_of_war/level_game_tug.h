// The level table, assets/levels/tug_of_war.json.
#pragma once

#include <string>
#include <vector>

#include "modes/playground/common/timing_bar.h"

namespace nine {

struct LevelGameTugInfo : TimingBarLevel {
  void Describe(Fields& fields) {
    TimingBarLevel::Describe(fields);
    fields.Optional("levelName", levelName);
    fields.Optional("timeMaxPlay", timeMaxPlay);
    fields.Optional("forceMoveTug", forceMoveTug);
    fields.Optional("timeDelayNextTurn", timeDelayNextTurn);
  }

  std::string levelName;
  int timeMaxPlay = 30;            // Seconds.
  float forceMoveTug = 0.2f;       // How far a miss moves the rope, and a hit until an item adds to it.
  float timeDelayNextTurn = 0.2f;  // Seconds.
};

struct AllLevelGameTug {
  void Describe(Fields& fields) { fields.Required("allLevelInfo", allLevelInfo); }

  std::vector<LevelGameTugInfo> allLevelInfo;
};

}  // namespace nine
