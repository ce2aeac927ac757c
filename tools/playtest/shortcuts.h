// Ways past the hub and the wheel's luck, for whoever wants to look at one level or one item.
#pragma once

#include "core/data/item_game_type.h"
#include "core/data/mode_game_type.h"

namespace nine::playtest {

class Driver;

// Loads the mode at once, as if it had been picked on the hub. The record says which level and which hero.
void LoadMode(Driver& driver, ModeGameType mode);

// Waits for the item wheel, opening it if need be, and has it award `item`. Returns once the item has landed.
void WinItem(Driver& driver, ItemGameType item);

}  // namespace nine::playtest
