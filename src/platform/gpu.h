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

enum class Mix {
  Over,     // Premultiplied colour over what is there.
  Replace,  // Colour and alpha as they come, for copying and clearing.
};

class Gpu {
 public:
  // The window must outlive it. Throws std::runtime_error, worded for the player, if it cannot be drawn on.
  explicit Gpu(Window& window);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // Its pixels are undefined until they are uploaded or drawn. It is filtered smoothly. A drawable one can
  // also be drawn on, with DrawOn.
  TextureId CreateTexture(Size size, bool drawable = false);
  void Upload(TextureId texture, Size corner, const Image& image);
  // Ends every texture but those kept.
  void ReleaseTextures(std::span<const TextureId> kept);

  // Where Clear and Draw go from now on: a drawable texture, whose pixels are then counted from its top left,
  // or with kNoTexture the window.
  void DrawOn(TextureId target);

  Size OutputSize() const;
  void Clear(Color color);
  void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
            const std::optional<Rect>& clip, Mix mix = Mix::Over);
  // Waits until all is drawn.
  void Finish();
  // Draws nothing, the way that nearly everything is drawn. A driver that prepares its shaders at their first
  // use does so now, and the caller can give other threads work for that while.
  void Prime();
  // What has been drawn so far. Call it before Present, which leaves the picture undefined.
  Image ReadPixels();
  void Present();

 private:
  SDL_Renderer* renderer = nullptr;
  std::map<TextureId, SDL_Texture*> textures;
  TextureId lastId = kNoTexture;
};

}  // namespace nine::platform
