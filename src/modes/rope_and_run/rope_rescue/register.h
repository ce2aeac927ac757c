// Makes the components of Rope Rescue known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterRopeRescue(Registry& registry);

}  // namespace nine
