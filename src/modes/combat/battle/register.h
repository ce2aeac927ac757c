// Makes the components of Battle known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterBattle(Registry& registry);

}  // namespace nine
