// Makes the components of the Building piece known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterBuilding(Registry& registry);

}  // namespace nine
