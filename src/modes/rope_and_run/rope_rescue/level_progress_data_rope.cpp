/*
 * Reads the table of levels from a data file, finds the player's record in it, and keeps a
 * separate count of wins in the device's preferences. The table is indexed from 0 by GameData's
 * current level, whereas the win count and the levels' own numbers start at 1.
 */
#include "modes/rope_and_run/rope_rescue/level_progress_data_rope.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "engine/data/assets.h"
#include "engine/device/device.h"

namespace nine {
namespace {

constexpr int kUsualSeconds = 40;
constexpr std::string_view kLevelIndexKey = "levelIndex";

}  // namespace

void LevelProgress::Describe(Fields& fields) {
  fields.Required("IndexLevel", indexLevel);
  fields.Optional("BoxReward", boxReward);
  fields.Optional("Diamond", diamond);
  fields.Required("TimeCountDown", timeCountDown);
  fields.Optional("typeLevel", typeLevel);
}

void LevelProgressScriptable::SetTime() {
  for (LevelProgress& level : levelProgress) level.timeCountDown = kUsualSeconds;
}

void LevelProgressScriptable::SetIndexLevel() {
  // Raised before it is stored, so the first record gets 1.
  for (int number = 0; LevelProgress & level : levelProgress) level.indexLevel = ++number;
}

void LevelProgressDataRope::Describe(Fields& fields) {
  std::string file;
  fields.Required("data", file);
  data.levelProgress = Assets().Load(file).As<std::vector<LevelProgress>>();
  if (std::ssize(data.levelProgress) < GameConfig::kRopeLevelCount)
    fields.Fail("data", "has fewer levels than a player can reach");
}

const LevelProgress& LevelProgressDataRope::Current() const {
  // An index outside the table throws here instead of reading past its end.
  return data.levelProgress.at(size_t(GameData::I().CurrentLevelRope()));
}

int LevelProgressDataRope::LevelIndex() { return Preferences().GetInt(kLevelIndexKey); }

void LevelProgressDataRope::SetLevelIndex(int value) { Preferences().SetInt(kLevelIndexKey, value); }

void LevelProgressDataRope::AdvanceLevelIndex() const {
  // In a table of 3 levels the count goes 1, 2, 3 and then back to 1.
  SetLevelIndex(LevelIndex() < std::ssize(data.levelProgress) ? LevelIndex() + 1 : 1);
}

}  // namespace nine
