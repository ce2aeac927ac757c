// What the record and the analytics are told as a level is started, won, lost and revived.
#pragma once

#include "core/data/mode_game_type.h"

namespace nine {

// At the first press of every attempt.
void ReportLevelStart(ModeGameType mode);

// Reports the win and moves the mode on to its next level.
void CompleteLevel(ModeGameType mode);

// When the player gives up and replays. A loss that is revived does not count.
void CountLoss(ModeGameType mode);

void ReportRevive(ModeGameType mode);

}  // namespace nine
