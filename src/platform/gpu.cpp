/*
 * Draws triangles through an SDL renderer, blending colours as premultiplied. Textures go by ids
 * in a map, and one that could not be made keeps its id with a null behind it. DrawOn chooses the
 * target that later calls to Clear, Draw and ReadPixels work on, and Present shows the finished
 * frame. Blend modes and clipping are state that SDL keeps between calls, so Draw sets or restores
 * what it needs.
 */
#include "platform/gpu.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "platform/log.h"
#include "platform/window.h"

namespace nine::platform {
namespace {

// Draw hands its vertices to SDL through a cast, without copying, so the two layouts must agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode Premultiplied() {
  // The source is added whole and the target is scaled by 1 - alpha. White at half alpha is stored
  // as 0.5, and over 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect WholePixels(const Rect& rect) {
  const auto round = [](float value) { return int(std::lround(value)); };
  // The edges are rounded, not the width, so that neighbours meet without a gap. From 0.4 to 2.6
  // gives 0 to 3, and a rectangle that begins at 2.6 starts at 3.
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

// OpenGL ES asks for no more than the game draws with. On Mesa's software OpenGL it starts sooner and
// prepares its shaders in two thirds of the time, which is most of the wait for the first frame.
int PreferredDriver() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "opengles2") return i;
  }
  // SDL takes -1 as leave to choose a driver itself.
  return -1;
}

}  // namespace

Gpu::Gpu(Window& window) {
  // SDL's own software renderer cannot blend premultiplied colour; Mesa's OpenGL on the processor can.
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (window.Offscreen() ? 0 : SDL_RENDERER_PRESENTVSYNC);
  // Whatever SDL_RENDER_DRIVER names goes first.
  const int driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER) ? -1 : PreferredDriver();
  renderer = SDL_CreateRenderer(window.Native(), driver, flags);
  // A second try makes sense only if the first insisted on one driver; with -1 SDL has already
  // been through them all.
  if (!renderer && driver >= 0) {
    LogInfo("No OpenGL ES ({}); drawing with what else there is", SDL_GetError());
    renderer = SDL_CreateRenderer(window.Native(), -1, flags);
  }
  if (!renderer) throw std::runtime_error(fmt::format("The game needs OpenGL to draw ({}).", SDL_GetError()));
  // This mode serves shapes without a texture; each texture carries its own.
  SDL_SetRenderDrawBlendMode(renderer, Premultiplied());
}

Gpu::~Gpu() { SDL_DestroyRenderer(renderer); }

TextureId Gpu::CreateTexture(Size size, bool drawable) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                        drawable ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  if (texture) {
    SDL_SetTextureBlendMode(texture, Premultiplied());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  } else {
    LogWarning("No room for a {}x{} texture: {}", size.x, size.y, SDL_GetError());
  }
  // A failed texture is entered too, as null. The caller gets an id either way, and Draw skips it.
  textures[++lastId] = texture;
  return lastId;
}

void Gpu::Upload(TextureId texture, Size corner, const Image& image) {
  const SDL_Rect area{corner.x, corner.y, image.size.x, image.size.y};
  // The row length is given in bytes, and the rows of the image follow each other without padding.
  SDL_UpdateTexture(textures[texture], &area, image.pixels.data(), image.size.x * int(sizeof(Pixel)));
}

void Gpu::ReleaseTextures(std::span<const TextureId> kept) {
  // The current target may be among the textures about to go, so drawing returns to the window
  // first.
  DrawOn(kNoTexture);
  const auto isKept = [&](TextureId id) { return std::ranges::find(kept, id) != kept.end(); };
  for (const auto& [id, texture] : textures) {
    if (!isKept(id)) SDL_DestroyTexture(texture);
  }
  // The entries go only after the loop above, which still needs their pointers to destroy the
  // textures.
  std::erase_if(textures, [&](const auto& entry) { return !isKept(entry.first); });

  // The driver holds on to the last textures it drew with, until it has finished drawing something without
  // them.
  constexpr Vertex kClear[] = {{{0, 0}}, {{2, 0}}, {{0, 2}}};
  constexpr int kTriangle[] = {0, 1, 2};
  Draw(kNoTexture, kClear, kTriangle, std::nullopt);
  Finish();
}

void Gpu::DrawOn(TextureId target) {
  // For SDL a null target is the window. An unknown id makes `at` throw.
  SDL_Texture* texture = target == kNoTexture ? nullptr : textures.at(target);
  if (SDL_GetRenderTarget(renderer) != texture) SDL_SetRenderTarget(renderer, texture);
}

Size Gpu::OutputSize() const {
  Size size;
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  return size;
}

void Gpu::Clear(Color color) {
  // The conversion cuts off fractions, so 0.5 becomes 127. The alpha of `color` is ignored and the
  // result is opaque.
  SDL_SetRenderDrawColor(renderer, Uint8(color.r * 255), Uint8(color.g * 255), Uint8(color.b * 255), 255);
  SDL_RenderClear(renderer);
}

void Gpu::Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
               const std::optional<Rect>& clip, Mix mix) {
  const SDL_Rect scissor = clip ? WholePixels(*clip) : SDL_Rect{};
  SDL_Texture* picture = texture == kNoTexture ? nullptr : textures.at(texture);
  // Without this check, a texture that could not be made would pass for none at all, and its shape
  // would be drawn in plain colour. A clip that rounds to no pixels leaves nothing to draw.
  if ((texture != kNoTexture && !picture) || (clip && SDL_RectEmpty(&scissor))) return;
  // Null lifts the clip that an earlier call may have left.
  SDL_RenderSetClipRect(renderer, clip ? &scissor : nullptr);
  const auto blend = [&](SDL_BlendMode mode) {
    // SDL takes the mode from the texture if there is one, and otherwise from the renderer.
    picture ? SDL_SetTextureBlendMode(picture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
  };
  if (mix == Mix::Replace) blend(SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer, picture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     int(vertices.size()), indices.data(), int(indices.size()));
  // The mode would stay on the texture or renderer, so the usual one is put back for later draws.
  if (mix == Mix::Replace) blend(Premultiplied());
}

// SDL has no call for this, but a pixel cannot be read back before it is drawn.
void Gpu::Finish() {
  constexpr SDL_Rect kCorner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(renderer, &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// Sends one textured triangle through the renderer ahead of real drawing. Its three corners are
// the same point, so it covers no pixel, and the flush makes SDL process it now and not with a
// later batch. The texture is destroyed only after that.
void Gpu::Prime() {
  const TextureId texture = CreateTexture({1, 1});
  constexpr Vertex kNothing[3] = {};
  constexpr int kTriangle[] = {0, 1, 2};
  Draw(texture, kNothing, kTriangle, std::nullopt);
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(textures.at(texture));
  textures.erase(texture);
}

Image Gpu::ReadPixels() {
  // The size is that of the current target, so this reads a texture if DrawOn has chosen one.
  Image image(OutputSize());
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                       image.size.x * int(sizeof(Pixel)));
  // Whatever alpha the drawing left behind is overwritten, which makes the picture opaque.
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image;
}

void Gpu::Present() { SDL_RenderPresent(renderer); }

}  // namespace nine::platform
