// The level table, assets/levels/zombie.json. A level is called a day.
#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace nine {

struct ZombieLevelInfo {
  void Describe(Fields& fields) {
    fields.Required("turnCount", turnCount);
    fields.Required("bossHeath", bossHeath);
  }

  int turnCount = 0;  // The number of the first wave. They count down to 0, which brings the boss.
  int bossHeath = 0;
};

struct ZombieLevelData {
  void Describe(Fields& fields) { fields.Required("allLevelInfo", allLevelInfo); }

  std::vector<ZombieLevelInfo> allLevelInfo;
};

}  // namespace nine
