/*
 * Reads the mode's level from the record and its event names from the mode table, then sends the
 * event with the level's number joined on. The record counts from 0 and the events from 1, so
 * stored level 4 is sent as 5. CompleteLevel moves the record on, so whatever is reported after it
 * carries the next level's number.
 */
#include "core/level/level_progress.h"

#include <fmt/core.h>

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/level/mode_table.h"
#include "engine/device/device.h"
#include "framework/analytics/tracking_manager.h"

namespace nine {
namespace {

// As stored, from 0. Later levels are played without a word.
constexpr int kLastReportedLevel = GameConfig::TotalLevel;

bool IsReported(ModeGameType mode) { return GameData::I().Level(mode) <= kLastReportedLevel; }

void Report(std::string_view event, ModeGameType mode) {
  if (IsReported(mode))
    TrackingManager::Instance().TrackEvent(fmt::format("{}{}", event, GameData::I().Level(mode) + 1));
}

// Red Green Light reports each level's win only once on a device, even if the record is reset.
bool ClaimFirstWin(int level) {
  // The key holds the stored number: the first level is marked under WinLevel_0, though its event
  // ends in 1.
  const std::string key = fmt::format("WinLevel_{}", level);
  if (Preferences().GetInt(key, 0) != 0) return false;
  Preferences().SetInt(key, 1);
  return true;
}

}  // namespace

void ReportLevelStart(ModeGameType mode) {
  const ModeInfo& info = InfoOf(mode);
  GameData& record = GameData::I();
  if (info.playToken) TrackingManager::Instance().TrackAttributionEvent(*info.playToken);
  // The two are equal only until the level's first start is reported. With both at 4, the start
  // event is sent and the maximum becomes 5, so a retry of level 4 sends just the count below.
  if (IsReported(mode) && record.LevelMax(mode) == record.Level(mode)) {
    Report(info.startEvent, mode);
    record.SetLevelMax(mode, record.Level(mode) + 1);
  }
  Report(info.startCountEvent, mode);
}

void CompleteLevel(ModeGameType mode) {
  const int level = GameData::I().Level(mode);
  // ClaimFirstWin writes its mark as it answers, so it comes last: other modes and unreported
  // levels leave no mark.
  if (IsReported(mode) && (mode != ModeGameType::RedGreenLight || ClaimFirstWin(level))) {
    Report(InfoOf(mode).completionEvent, mode);
  }
  // Comes after the report, which reads the level from the record again. It runs for unreported
  // wins too.
  GameData::I().SetLevel(mode, level + 1);
}

void CountLoss(ModeGameType mode) {
  GameData::I().SetLosses(mode, GameData::I().Losses(mode) + 1);
  Report(InfoOf(mode).failureEvent, mode);
}

void ReportRevive(ModeGameType mode) { Report(InfoOf(mode).reviveEvent, mode); }

}  // namespace nine
