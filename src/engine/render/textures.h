// Puts sprites and letters on the GPU the first time they are drawn, at about the size they are drawn. All
// but the largest share pages, whatever sheet they come from, so figures, labels and effects can mingle in
// one batch.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/gpu.h"

namespace nine {

// Where a picture lies on the GPU.
struct Patch {
  platform::TextureId texture = 0;
  Vec2 uvOrigin;  // Of its bottom left corner.
  Vec2 uvExtent;  // To its top right corner.
  Vec2 texels;
  // It fades out over the half texel beyond its edge. Otherwise its edge is hard, to butt against a
  // neighbour.
  bool soft = false;
  bool opaque = false;  // Nothing shows through it, up to its very edge.

  Vec2 Uv(Vec2 fraction) const { return uvOrigin + uvExtent * fraction; }
};

struct GlyphPatch {
  Patch patch;
  Rect area;  // In ems, around the pen.
};

class Textures {
 public:
  explicit Textures(platform::Gpu& gpu);
  ~Textures();

  // `magnification` is window pixels to an SVG pixel. A silhouette is the sprite in plain white.
  Patch Of(Sprite sprite, float magnification, bool silhouette);
  const GlyphPatch& Of(char32_t letter, float pixelsPerEm, float outline);
  Patch White();

  // True when so many pages have filled that starting afresh with what is on screen is the better deal.
  bool Crowded() const;
  // Only between frames. The first page is kept to be filled again, since a new one takes a frame or two to
  // make.
  void Release();

 private:
  struct Page;
  static constexpr int kHalvings = 5;
  // By close-up or not, silhouette or not, and halvings.
  using Variants = std::array<std::array<std::array<std::optional<Patch>, kHalvings + 1>, 2>, 2>;

  Patch Load(const SpriteData& data, bool closeUp, bool silhouette, int halvings);
  Patch Place(const platform::Image& image, bool soft);
  std::pair<platform::TextureId, Size> FindRoom(Size size);

  platform::Gpu& gpu;
  std::vector<std::unique_ptr<Page>> pages;
  std::vector<std::unique_ptr<Variants>> sprites;  // By SpriteData::id.
  std::unordered_map<uint64_t, GlyphPatch> glyphs;
  std::optional<Patch> white;
};

}  // namespace nine
