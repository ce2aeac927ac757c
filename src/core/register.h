// Makes the components of core/ known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterCore(Registry& registry);

}  // namespace nine
