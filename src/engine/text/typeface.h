// The game's typeface, opened once a run.
#pragma once

#include "platform/font.h"

namespace nine {

platform::Font& TheTypeface();

}  // namespace nine
