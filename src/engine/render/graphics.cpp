#include "engine/render/graphics.h"

#include "engine/camera/camera.h"
#include "engine/data/palette.h"
#include "engine/render/stage.h"

namespace nine {

Graphics::Graphics(platform::Gpu& gpu) : gpu(gpu) {
  SetWindowSize(gpu.OutputSize());
  World::Current().sceneUnloaded.Connect(this, [this] { textures.Release(); });
}

void Graphics::Record() {
  if (textures.Crowded()) textures.Release();
  SetWindowSize(gpu.OutputSize());
  painter.Begin();
  PerRun<Stage>().Draw(painter);
}

int Graphics::Submit() {
  const Ref<Camera> camera = MainCamera();
  gpu.Clear(camera ? camera->background : palette::kInk);
  return painter.Submit();
}

}  // namespace nine
