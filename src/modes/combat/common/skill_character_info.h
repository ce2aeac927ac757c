// One row of a fighter's table of skills.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/item_game_type.h"
#include "engine/scene/fields.h"

namespace nine {

struct SkillCharacterInfo {
  void Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Required("skillType", skillType);
    fields.Optional("timeCountdownSkill", timeCountdownSkill);
    fields.Optional("timeSkillEnd", timeSkillEnd);
    fields.Optional("dame", dame);
  }

  std::string name;
  ItemGameType skillType = ItemGameType::None;
  float timeCountdownSkill = 0;  // Seconds from one use to the next.
  float timeSkillEnd = 0;        // Seconds for which the user can do nothing else.
  int dame = 0;
};

// The first row of that type, or else one of zeros.
inline SkillCharacterInfo FindSkill(const std::vector<SkillCharacterInfo>& table, ItemGameType type) {
  const auto row = std::ranges::find(table, type, &SkillCharacterInfo::skillType);
  return row == table.end() ? SkillCharacterInfo() : *row;
}

}  // namespace nine
