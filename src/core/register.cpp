#include "core/register.h"

#include "core/data/game_data.h"
#include "engine/scene/registry.h"

namespace nine {

void RegisterCore(Registry& registry) { registry.Add<GameData>(); }

}  // namespace nine
