// Compiles a move from whole poses, which suit an animator, into curves, which suit the frame loop.
#pragma once

#include "engine/skeleton/rig.h"

namespace nine {

// The rig must have a move of that name. Throws DataError.
Move ReadMove(Rig& rig, std::string_view name);

}  // namespace nine
