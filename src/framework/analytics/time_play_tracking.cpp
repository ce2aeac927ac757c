/*
 * Closes a counted period by adding its length to the current mode's total in the preferences,
 * then decides whether the new total is worth an event. Totals are kept in seconds, and only the
 * report is in minutes.
 */
#include "framework/analytics/time_play_tracking.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/device/device.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/save/player_record.h"

namespace nine::inline Quorvel {
namespace {

struct ModeTotal {
  std::string_view preferenceKey;
  std::string_view eventParameter;
};

// By the number of the mode.
constexpr auto kTotals = std::to_array<ModeTotal>({
    {"RGLTimePlay", "rgl_timeplay"},
    {"TugTimePlay", "tug_timeplay"},
    {"GlassTimePlay", "glass_timeplay"},
    {"CandyTimePlay", "candy_timeplay"},
    {"MarblesTimePlay", "marbles_timeplay"},
    {"BattleTimePlay", "battle_timeplay"},
    {"ZombieATKTimePlay", "zombie_timeplay"},
    {"RopeRescueTimePlay", "rope_timeplay"},
    {"RunTimePlay", "run_timeplay"},
});

float WholeMinutes(float seconds) { return std::trunc(seconds / 60); }

}  // namespace

void TimePlayTracking::StopCountingPlayMode() {
  // The start is cleared before the checks, so a period without a loaded record is discarded and a
  // second stop adds nothing.
  const std::optional<double> start = std::exchange(timePlayStart, std::nullopt);
  const Ref<PlayerRecord> record = PlayerRecord::Loaded();
  if (!start || !record) return;

  // The mode's number is the index into kTotals, so the rows must keep the order of the modes;
  // at() throws for a number outside 0 to 8.
  const ModeTotal& total = kTotals.at(size_t(record->GameModeNumber()));
  const float before = Preferences().GetFloat(total.preferenceKey);
  const float after = before + float(Time().Now() - *start);
  Preferences().SetFloat(total.preferenceKey, after);

  // Every period of the first minute is reported, and afterwards only a new whole minute.
  const float minutes = WholeMinutes(after);
  // From 20 to 50 seconds reports 0, from 50 to 70 reports 1, and from 70 to 100 is silent because
  // the minute is still 1.
  if (minutes > 0 && minutes == WholeMinutes(before)) return;
  TrackingManager::Instance().TrackEvent("time_play_mode",
                                         {{total.eventParameter, fmt::format("{:.0f}", minutes)}});
}

}  // namespace nine::inline Quorvel
