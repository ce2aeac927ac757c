// Performs a recipe: sox and the band make the layers, which are then mixed and brought to their loudness.
#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/wave.h"
#include "bake/sound/workbench.h"

namespace nine::bake {

// One wave for each variant. Throws the `Place::Error` of the field at fault, also for silence and clipping.
std::vector<Wave> RenderSound(const Recipe& recipe, const Workbench& bench);

// Writes Ogg Vorbis or 16-bit WAV, by the file's extension.
void Encode(const Wave& wave, const std::filesystem::path& file, const Workbench& bench);

}  // namespace nine::bake
