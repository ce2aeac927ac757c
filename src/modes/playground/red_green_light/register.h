// Makes the components of Red Green Light known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterRedGreenLight(Registry& registry);

}  // namespace nine
