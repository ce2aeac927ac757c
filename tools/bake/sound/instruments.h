// The instruments that a recipe can ask for by name.
#pragma once

#include <string>
#include <string_view>

namespace nine::bake {

// The ABC lines that choose the instrument; empty for an unknown name. A drum answers to the note C.
std::string InstrumentSetup(std::string_view name);

}  // namespace nine::bake
