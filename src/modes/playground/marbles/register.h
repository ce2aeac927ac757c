// Makes the components of Marbles known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterMarbles(Registry& registry);

}  // namespace nine
