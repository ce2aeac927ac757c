// Reads a rig's file, with those it extends and includes.
#pragma once

#include "engine/skeleton/rig.h"

namespace nine {

// Skins, poses and moves are only listed; they are read when first used. Throws DataError.
Rig ReadRig(std::string_view name);

}  // namespace nine
