#include "framework/register.h"

#include "engine/scene/registry.h"

namespace nine {

void RegisterFramework(Registry&) {}

}  // namespace nine
