#include "engine/register.h"

#include "engine/scene/registry.h"

namespace nine {

void RegisterEngine([[maybe_unused]] Registry& registry) {}

}  // namespace nine
