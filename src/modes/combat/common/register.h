// Makes the components that Battle and Zombie share known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterCombat(Registry& registry);

}  // namespace nine
