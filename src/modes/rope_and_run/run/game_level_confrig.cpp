/*
 * Loads the run tables from JSON and answers lookups by level and by trap id. Levels count from 1
 * while rows count from 0, and out-of-range input gets a substitute row instead of an error. Both
 * tables need at least one row, since the substitutes come from them.
 */
#include "modes/rope_and_run/run/game_level_confrig.h"

#include "engine/data/assets.h"
#include "engine/scene/component.h"
#include "platform/log.h"

namespace nine::GameLevelConfrig {
namespace {

struct Clearance {
  void Describe(Fields& fields) {
    fields.Required("front", front);
    fields.Required("rear", rear);
  }

  float front = 0;
  float rear = 0;
};

struct Level {
  void Describe(Fields& fields) {
    fields.Required("spacing", spacing);
    fields.Required("traps", traps);
  }

  float spacing = 0;
  std::vector<int> traps;
};

struct RunTables {
  RunTables() { Read(Assets().Load("levels/run.json"), *this); }

  void Describe(Fields& fields) {
    fields.Required("clearances", clearances);
    fields.Required("levels", levels);
  }

  std::vector<Clearance> clearances;  // By trap id.
  std::vector<Level> levels;
};

const RunTables& Tables() { return PerRun<RunTables>(); }

const Clearance& ClearanceOf(int idTrap, std::string_view complaint) {
  const std::vector<Clearance>& clearances = Tables().clearances;
  // The sign is tested before the cast, because a negative id would turn into a huge index.
  if (idTrap >= 0 && idTrap < std::ssize(clearances)) return clearances[size_t(idTrap)];
  LogDebug("{}", complaint);
  return clearances.at(kFinishId);
}

}  // namespace

int LastLevel() { return int(Tables().levels.size()); }

const std::vector<int>& GetListTrapLevel(int level) {
  // Level 1 is row 0. Anything out of range, 0 included, gets the last row's traps.
  if (level >= 1 && level <= LastLevel()) return Tables().levels[size_t(level - 1)].traps;
  LogDebug("không có level này . trả về dât level 50");
  return Tables().levels.back().traps;
}

float GetDistanceLevel(int level) {
  // Clamping sends level 0 to the first row, unlike GetListTrapLevel(), which gives the last. With
  // 50 levels, level 60 reads row 49.
  return Tables().levels[size_t(std::clamp(level, 1, LastLevel()) - 1)].spacing;
}

float GetTrapDisFrontById(int idTrap) {
  return ClearanceOf(idTrap, "không thấy trpa này . lấy disfront trap 0").front;
}

float GetTrapDisRearById(int idTrap) {
  return ClearanceOf(idTrap, "không thấy trpa này . lấy disrear trap 0").rear;
}

}  // namespace nine::GameLevelConfrig
