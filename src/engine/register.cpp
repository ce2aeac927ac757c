#include "engine/register.h"

#include "engine/camera/backdrop.h"
#include "engine/camera/camera_follow.h"
#include "engine/camera/parallax.h"
#include "engine/render/sprite_renderer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"
#include "engine/text/world_text.h"

namespace nine {

void RegisterEngine(Registry& registry) {
  registry.Add<Backdrop, Camera, CameraFollow, Parallax>();
  registry.Add<SpriteRenderer, WorldText>();
  // Sound.
  registry.Add<AudioSource>();
}

}  // namespace nine
