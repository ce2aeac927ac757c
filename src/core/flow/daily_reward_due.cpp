/*
 * Decides whether a daily reward can be claimed, from the day of the last claim and the index
 * within the week.
 */
#include "core/flow/daily_reward_due.h"

#include "core/data/game_data.h"

namespace nine {
namespace {

constexpr int kRewardDays = 7;

}  // namespace

int DayOfYear() {
  const DateTime today = Time().Date();
  // The 1 is added so that 1 January is day 1, not 0.
  return today.DayNumber() - DateTime::From({.year = today.Split().year}).value().DayNumber() + 1;
}

bool IsDailyRewardDue() {
  return GameData::I().DayClamReward() != DayOfYear() && GameData::I().IndexOfDayDaily() < kRewardDays;
}

}  // namespace nine
