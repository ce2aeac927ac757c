#include "engine/render/graphics.h"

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
  painter.Begin();
  PerRun<Stage>().Draw(painter);
}

int Graphics::Submit() {
  const int layers = painter.SubmitLayers();
  const Ref<Camera> camera = MainCamera();
  gpu.Clear(camera ? camera->background : palette::kInk);
  return layers + painter.Submit();
}

}  // namespace nine
