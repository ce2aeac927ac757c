// Makes the components of Dalgona Candy known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterDalgonaCandy(Registry& registry);

}  // namespace nine
