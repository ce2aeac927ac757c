// Makes the components of framework/ known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterFramework(Registry& registry);

}  // namespace nine
