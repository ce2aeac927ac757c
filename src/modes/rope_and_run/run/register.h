// Makes the components of Run known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterRun(Registry& registry);

}  // namespace nine
