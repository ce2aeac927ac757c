// Makes the components of Glass Bridge known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterGlassBridge(Registry& registry);

}  // namespace nine
