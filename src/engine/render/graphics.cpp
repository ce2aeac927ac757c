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
  // Large pictures and letters new to the frame were made beside it, with stand-ins meanwhile. Drawn again,
  // it asks for nothing new, but should it, it is not held up for ever.
  constexpr int kMostDrawings = 3;
  for (int drawings = 1; textures.IsUnpacking(); ++drawings) {
    textures.TakeUnpacked();
    if (drawings == kMostDrawings) break;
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
