// Makes the engine's own components available to content files.
#pragma once

namespace nine {

class Registry;

void RegisterEngine(Registry& registry);

}  // namespace nine
