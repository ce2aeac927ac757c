// The game's typeface, opened once a run.
#pragma once

#include <string>

#include "platform/font.h"

namespace nine {

platform::Font& TheTypeface();
// Its file, for a copy to be used on another thread.
std::string TypefaceFile();

}  // namespace nine
