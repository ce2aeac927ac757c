// Makes the components that the playground games share known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterPlayground(Registry& registry);

}  // namespace nine
