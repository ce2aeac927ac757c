#include "engine/render/textures.h"

#include <cmath>

#include <stb_rect_pack.h>

#include "engine/render/sprite_library.h"
#include "engine/text/typeface.h"

namespace nine {
namespace {

using platform::Image;
using platform::Pixel;

constexpr int kPageSide = 2048;
constexpr size_t kMostPages = 3;
// Anything larger is scenery, which is drawn a few times a frame at most and would only crowd out the rest.
constexpr int kLargestShared = 640 * 640;

constexpr float kMostStretch = 1.1f;    // Pixels to a texel, beyond which the close-up is used.
constexpr float kLeastStretch = 0.45f;  // Below this, filtering skips texels and outlines sparkle.

constexpr float kGlyphSizesPerDoubling = 4;
constexpr float kSmallestGlyph = 10;  // Pixels to the em.
constexpr float kLargestGlyph = 320;

// With one more texel all round, so that filtering never reaches a neighbour on the page.
Image Padded(const Image& image, bool clear) {
  Image padded(image.size + 2);
  padded.Paste(image, {1, 1});
  if (clear) return padded;
  const Size last = padded.size - 1;
  for (int y = 1; y < last.y; ++y) {
    padded.At(0, y) = padded.At(1, y);
    padded.At(last.x, y) = padded.At(last.x - 1, y);
  }
  for (int x = 0; x <= last.x; ++x) {
    padded.At(x, 0) = padded.At(x, 1);
    padded.At(x, last.y) = padded.At(x, last.y - 1);
  }
  return padded;
}

bool IsOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Letters are drawn at a few sizes only, so that text which grows does not make new ones every frame.
int GlyphSize(float pixelsPerEm) {
  const float doublings = std::log2(std::clamp(pixelsPerEm, kSmallestGlyph, kLargestGlyph));
  return int(std::round(std::exp2(std::ceil(doublings * kGlyphSizesPerDoubling) / kGlyphSizesPerDoubling)));
}

}  // namespace

struct Textures::Page {
  explicit Page(platform::TextureId texture) : texture(texture) { Empty(); }

  void Empty() { stbrp_init_target(&packer, kPageSide, kPageSide, skyline.data(), int(skyline.size())); }

  std::optional<Size> Reserve(Size size) {
    stbrp_rect rect{.w = size.x, .h = size.y};
    return stbrp_pack_rects(&packer, &rect, 1) ? std::optional(Size(rect.x, rect.y)) : std::nullopt;
  }

  platform::TextureId texture;
  stbrp_context packer;
  std::array<stbrp_node, kPageSide> skyline;
};

Textures::Textures(platform::Gpu& gpu) : gpu(gpu) {}
Textures::~Textures() = default;

Patch Textures::Of(Sprite sprite, float magnification, bool silhouette) {
  const SpriteData& data = *sprite.data;
  const float pixelsWide = data.frame.Width() * magnification;
  const bool closeUp = data.closeUp.length > 0 && pixelsWide > kMostStretch * data.normal.width;
  int halvings = 0;
  float stretch = pixelsWide / (closeUp ? data.closeUp : data.normal).width;
  for (; stretch < kLeastStretch && halvings < kHalvings; stretch *= 2) ++halvings;

  if (data.id >= sprites.size()) sprites.resize(data.id + 1);
  if (!sprites[data.id]) sprites[data.id] = std::make_unique<Variants>();
  std::optional<Patch>& patch = (*sprites[data.id])[closeUp][silhouette][halvings];
  if (!patch) patch = Load(data, closeUp, silhouette, halvings);
  return *patch;
}

const GlyphPatch& Textures::Of(char32_t letter, float pixelsPerEm, float outline) {
  const int size = GlyphSize(pixelsPerEm);
  const int stroke = outline > 0 ? std::clamp(int(std::round(outline * size)), 1, size) : 0;
  const auto [glyph, isNew] = glyphs.try_emplace(uint64_t(letter) << 32 | size << 16 | stroke);
  if (isNew) {
    const auto [image, corner] = TheTypeface().Draw(letter, size, stroke);
    const Rect pixels{corner - Vec2(0, image.size.y), corner + Vec2(image.size.x, 0)};
    if (!image.pixels.empty())
      glyph->second = {Place(image, true), {pixels.min / float(size), pixels.max / float(size)}};
  }
  return glyph->second;
}

Patch Textures::White() {
  if (!white) white = Place(Image({1, 1}, {255, 255, 255, 255}), false);
  return *white;
}

bool Textures::Crowded() const { return pages.size() > kMostPages; }

void Textures::Release() {
  if (pages.size() > 1) pages.resize(1);
  if (!pages.empty()) pages[0]->Empty();
  gpu.ReleaseTextures(pages.empty() ? std::nullopt : std::optional(pages[0]->texture));
  sprites.clear();
  glyphs.clear();
  white.reset();
}

Patch Textures::Load(const SpriteData& data, bool closeUp, bool silhouette, int halvings) {
  Image image = data.LoadImage(closeUp);
  const Vec2 texels = Vec2(image.size) / float(1 << halvings);
  for (int i = 0; i < halvings; ++i) image = image.Halved();
  if (silhouette) {
    for (Pixel& pixel : image.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
  }

  // Halving rounds up, which leaves part of a texel over at the right and the bottom.
  Patch patch = Place(image, !data.cropped);
  const Vec2 used = texels / patch.texels;
  patch.uvOrigin = patch.Uv({0, 1 - used.y});
  patch.uvExtent *= used;
  patch.texels = texels;
  return patch;
}

Patch Textures::Place(const Image& image, bool soft) {
  const Image padded = Padded(image, soft);
  const bool shared =
      padded.pixels.size() <= kLargestShared && std::max(padded.size.x, padded.size.y) <= kPageSide;
  const auto [texture, corner] =
      shared ? FindRoom(padded.size) : std::pair(gpu.CreateTexture(padded.size), Size());
  gpu.Upload(texture, corner, padded);

  const Vec2 whole = shared ? Vec2(kPageSide) : Vec2(padded.size);
  const Vec2 texels = image.size;
  return {texture,
          (Vec2(corner + 1) + Vec2(0, texels.y)) / whole,
          Vec2(texels.x, -texels.y) / whole,
          texels,
          soft,
          !soft && IsOpaque(image)};
}

std::pair<platform::TextureId, Size> Textures::FindRoom(Size size) {
  for (const std::unique_ptr<Page>& page : pages) {
    if (const std::optional<Size> corner = page->Reserve(size)) return {page->texture, *corner};
  }
  Page& page = *pages.emplace_back(std::make_unique<Page>(gpu.CreateTexture(Size(kPageSide))));
  return {page.texture, page.Reserve(size).value()};
}

}  // namespace nine
