// Holds the game still while an advert, or the cover before it, fills the screen: game time stops and game
// code sees no input. Breaks may overlap; the game goes on when the last has ended.
#pragma once

namespace nine {

void BeginAdBreak();
void EndAdBreak();
bool IsAdBreak();

}  // namespace nine
