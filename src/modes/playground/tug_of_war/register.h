// Makes the components of Tug of War known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterTugOfWar(Registry& registry);

}  // namespace nine
