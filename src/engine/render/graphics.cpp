#include "engine/render/graphics.h"

#include <utility>

#include "engine/camera/camera.h"
#include "engine/data/palette.h"
#include "engine/render/stage.h"

namespace nine {

Graphics::Graphics(platform::Gpu& gpu, Loading loading) : gpu(gpu), textures(gpu, loading) {
  SetWindowSize(gpu.OutputSize());
  World::Current().sceneUnloaded.Connect(this, &Graphics::StartAfresh);
}

void Graphics::Record() {
  textures.BeginFrame();
  SetWindowSize(gpu.OutputSize());
  if (textures.FirstFrame()) {
    // The first frame of a scene loads every picture that it shows, which is quicker all at once: so it is
    // drawn twice, first only to learn which they are. That first time nothing is known to be opaque, so what
    // lies under a cover of the window is loaded too, ready for when the cover goes. The very first frame
    // also has shaders to prepare, which can be done while the pictures unpack.
    textures.BeginListing();
    painter.Begin();
    PerRun<Stage>().Draw(painter);
    textures.LoadListed([&] {
      if (!std::exchange(primed, true)) gpu.Prime();
    });
  }
  painter.Begin();
  PerRun<Stage>().Draw(painter);
  // Large pictures new to the frame were unpacked beside it, with stand-ins meanwhile.
  while (textures.IsUnpacking()) {
    textures.TakeUnpacked();
    painter.Begin();
    PerRun<Stage>().Draw(painter);
  }
}

int Graphics::Submit() {
  const int layers = painter.SubmitLayers();
  const Ref<Camera> camera = MainCamera();
  gpu.Clear(camera ? camera->background : palette::kInk);
  return layers + painter.Submit();
}

}  // namespace nine
