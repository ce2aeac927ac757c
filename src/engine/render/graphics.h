// Draws the current World on a window. The game runs just the same without one.
#pragma once

#include "engine/base/ref.h"
#include "engine/render/painter.h"
#include "engine/render/textures.h"
#include "platform/gpu.h"

namespace nine {

// Make it after the World, and keep it no longer than the World or the Gpu.
class Graphics final : public Object {
 public:
  explicit Graphics(platform::Gpu& gpu, Loading loading = Loading::Complete);

  // Forgets every picture, as happens by itself at a change of scene.
  void StartAfresh() { textures.Release(); }

  // Draws the frame that was last stepped, and gives the number of batches it took.
  int Draw() {
    Record();
    return Submit();
  }
  // Its two halves: our own work of collecting triangles, and the GPU's of drawing them.
  void Record();
  int Submit();
  // How many times over the recorded triangles cover the window: what software OpenGL pays for.
  float Overdraw() const { return painter.Overdraw(); }

  // Pictures of sprites unpacked since it was made, at any size.
  int PicturesUnpacked() const { return textures.PicturesUnpacked(); }

  // What Draw drew. Call it before Present.
  platform::Image Capture() { return gpu.ReadPixels(); }
  // On a real window, waits for the display.
  void Present() { gpu.Present(); }

 private:
  platform::Gpu& gpu;
  Textures textures;
  Painter painter{gpu, textures};
  bool primed = false;
};

}  // namespace nine
