// When the calendar has a reward for the player.
#pragma once

namespace nine {

// Today by the device's calendar, from 1: what the record keeps as the day of the last claim.
int DayOfYear();

// The week has a day left, and none has been claimed today.
bool IsDailyRewardDue();

}  // namespace nine
