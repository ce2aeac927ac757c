// Makes the components of the Tsunami piece known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterTsunami(Registry& registry);

}  // namespace nine
