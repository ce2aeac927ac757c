// Run's tables, from levels/run.json: each level's traps and spacing, and the room that each trap takes.
#pragma once

#include <vector>

namespace nine::GameLevelConfrig {

inline constexpr int kFinishId = 0;

// Levels count from 1. Beyond the last, the track is endless.
int LastLevel();
// In track order, ending with the finish. A level that is not in the table gives the last one's.
const std::vector<int>& GetListTrapLevel(int level);
// Units of free track between one trap and the next.
float GetDistanceLevel(int level);

// How far a trap reaches from its anchor towards the runners, and away from them. An unknown id gives the
// finish's.
float GetTrapDisFrontById(int idTrap);
float GetTrapDisRearById(int idTrap);

}  // namespace nine::GameLevelConfrig
