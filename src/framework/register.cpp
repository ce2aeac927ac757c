#include "framework/register.h"

#include "engine/scene/registry.h"
#include "framework/audio/audio_manager.h"

namespace nine {

void RegisterFramework(Registry& registry) {
  // Sound.
  registry.Add<AudioManager>();
}

}  // namespace nine
