// The level table, assets/levels/dalgona_candy.json.
#pragma once

#include <string>
#include <vector>

#include "modes/playground/common/timing_bar.h"

namespace nine {

struct LevelGameCandyInfo : TimingBarLevel {
  void Describe(Fields& fields) {
    TimingBarLevel::Describe(fields);
    fields.Optional("levelName", levelName);
    fields.Optional("timeMaxPlay", timeMaxPlay);
    fields.Optional("timeMaxPlayBreakApart", timeMaxPlayBreakApart);
    fields.Optional("speedFillFailProgress", speedFillFailProgress);
  }

  std::string levelName;
  int timeMaxPlay = 30;             // Seconds for tracing.
  int timeMaxPlayBreakApart = 30;   // And a fresh budget for breaking.
  float speedFillFailProgress = 1;  // The part of the gauge that a second off the line fills.
};

struct AllLevelGameCandy {
  void Describe(Fields& fields) { fields.Required("allLevelInfo", allLevelInfo); }

  std::vector<LevelGameCandyInfo> allLevelInfo;
};

}  // namespace nine
