// Makes the components of Zombie known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterZombie(Registry& registry);

}  // namespace nine
