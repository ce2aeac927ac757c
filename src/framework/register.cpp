#include "framework/register.h"

#include "engine/scene/registry.h"

namespace nine {

void RegisterFramework([[maybe_unused]] Registry& registry) {}

}  // namespace nine
