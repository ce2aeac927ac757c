// Textured triangles on a window: all the drawing there is. Positions are window pixels, y down.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "platform/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace nine::platform {

class Window;

struct Vertex {
  Vec2 position;
  Pixel color;  // Multiplies the texture.
  Vec2 uv;
};

using TextureId = int;
inline constexpr TextureId kNoTexture = 0;  // Draws the vertices' colours alone.

class Gpu {
 public:
  // The window must outlive it. Throws std::runtime_error, worded for the player, if it cannot be drawn on.
  explicit Gpu(Window& window);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // Its pixels are undefined until they are uploaded. It is filtered smoothly.
  TextureId CreateTexture(Size size);
  void Upload(TextureId texture, Size corner, const Image& image);
  // Ends every texture but `kept`.
  void ReleaseTextures(std::optional<TextureId> kept);

  Size OutputSize() const;
  void Clear(Color color);
  void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
            const std::optional<Rect>& clip);
  // Waits until all is drawn.
  void Finish();
  // What has been drawn so far. Call it before Present, which leaves the picture undefined.
  Image ReadPixels();
  void Present();

 private:
  SDL_Renderer* renderer = nullptr;
  std::map<TextureId, SDL_Texture*> textures;
  TextureId lastId = kNoTexture;
};

}  // namespace nine::platform
