// Makes the components of home/ known to content files.
#pragma once

namespace nine {

class Registry;

void RegisterHome(Registry& registry);

}  // namespace nine
