// Draws every sprite of a sheet and lays the pictures out as engine/render/atlas_format.h says.
#pragma once

#include <string>
#include <string_view>

#include "bake/art/sheet.h"

namespace nine::bake {

// Part of the cache's key. Change it whenever the same sheet would bake to different bytes.
constexpr std::string_view kAtlasRevision = "2";

// The bytes of the atlas file. Throws std::runtime_error, naming the group at fault.
std::string BakeAtlas(const Sheet& sheet);

}  // namespace nine::bake
