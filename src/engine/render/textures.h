// Puts sprites and letters on the GPU the first time they are drawn, at about the size they are drawn. All
// but the largest share pages, whatever sheet they come from, so figures, labels and effects can mingle in
// one batch.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/font.h"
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

// Where a picture that must fade as one is put together: drawn on `canvas`, and drawn into the frame from
// there or, once a room on a shared page is asked for, copied to the same place in it first, so that drawing
// it from the page goes in one batch with the sprites around it.
struct LayerRoom {
  platform::TextureId canvas = platform::kNoTexture;
  Size size;                                        // Of the canvas, and of the room.
  platform::TextureId page = platform::kNoTexture;  // None until asked for, or if there was no space.
  Size corner;                                      // Of the room on the page, in texels.
  Size pageSize;                                    // Texels.
};

enum class Loading {
  Complete,  // Every frame has all it needs, however long that takes. For pictures.
  // When a frame has spent a moment on loading, the rest waits for the next: meanwhile another size stands
  // in, and what is only fading in is left out. The first frame of a scene is complete.
  Spread,
};

class Textures {
 public:
  Textures(platform::Gpu& gpu, Loading loading);
  ~Textures();

  void BeginFrame();
  // Whether this is the first frame since Release, which must be complete.
  bool FirstFrame() const { return firstFrame; }

  // A frame that has much to load can say first what it lacks: between these two, Of gives stand-ins for the
  // sprites it has not got, and LoadListed then unpacks them all at once, on every core. `meanwhile` is done
  // on this thread while they start.
  void BeginListing() { listing = true; }
  bool IsListing() const { return listing; }
  void LoadListed(const std::function<void()>& meanwhile = {});

  // In the middle of play, a large picture that a frame must load is unpacked on another thread while this
  // one goes on with the frame, and loads the rest; and new letters are drawn on one more. Until
  // TakeUnpacked, Of gives a stand-in for each. So a frame that has drawn while any was under way is to be
  // drawn again, and then it has all it asked for.
  bool IsUnpacking() const { return !unpacking.empty() || !lettered.empty(); }
  void TakeUnpacked();

  // `magnification` is window pixels to an SVG pixel. A silhouette is the sprite in plain white.
  // These give null only for something `faint` that has to wait.
  const Patch* Of(Sprite sprite, float magnification, bool silhouette, bool faint);
  const GlyphPatch* Of(char32_t letter, float pixelsPerEm, float outline, bool faint);
  Patch White();
  // The room on the page is taken on the first page when first asked for after Release.
  const LayerRoom& Layers(bool onPage);

  // Only between frames.
  void Release();

  // Pictures of sprites unpacked so far, at any size.
  int PicturesUnpacked() const { return unpackedCount; }

 private:
  struct Page;
  struct Room {
    platform::TextureId texture;
    Size textureSize;
    Size corner;
  };

  static constexpr int kHalvings = 5;
  static constexpr int kGlyphSizes = 21;
  // One picture at each of its sizes, sharpest first.
  using SpriteSizes = std::array<std::optional<Patch>, 2 * (kHalvings + 1)>;  // The close-up's, then its own.
  using GlyphSizes = std::array<std::optional<GlyphPatch>, kGlyphSizes>;
  using Clock = std::chrono::steady_clock;
  // A sprite's picture at one size, unpacked and padded, ready to go on a page.
  struct Unpacked {
    platform::Image padded;
    Vec2 texels;  // Of the picture itself, which halving may have rounded up.
    bool soft = false;
    bool opaque = false;
  };
  struct Wanted {
    const SpriteData* data;
    bool closeUp;
    bool silhouette;
    int halvings;
    std::optional<Patch>* size;
  };
  struct Unpackers;
  class Handed;
  struct Unpacking;
  struct Lettering;

  // Whether Choose would load that size, rather than make do with another or with nothing.
  template <class T, size_t N>
  bool MustLoad(const std::array<std::optional<T>, N>& sizes, int wanted, bool faint) const;
  template <class T, size_t N>
  const T* Choose(std::array<std::optional<T>, N>& sizes, int wanted, bool faint, const auto& load);

  static void Unpack(const Wanted& wanted, platform::Image& scratch, Unpacked& out);
  static int64_t BytesOf(const Wanted& wanted);
  Patch Load(const Wanted& wanted);
  GlyphPatch Load(char32_t letter, int pixelsPerEm, float outline);
  GlyphPatch Place(const platform::GlyphImage& drawn, int pixelsPerEm);
  Patch Place(const Unpacked& sprite);
  Patch Place(const platform::Image& image, bool soft);
  Patch Put(const platform::Image& padded, bool soft, bool opaque);
  Room FindRoom(Size size);
  bool HasMainPage() const;
  Unpackers& Pool();

  platform::Gpu& gpu;
  Loading loading;
  size_t mostPages = 1;
  bool firstFrame = true;      // Since Release.
  Clock::duration timeLeft{};  // For loading, in this frame.
  std::vector<std::unique_ptr<Page>> pages;
  std::vector<std::array<std::unique_ptr<SpriteSizes>, 2>>
      sprites;                                      // By SpriteData::id, and silhouette or not.
  std::unordered_map<uint64_t, GlyphSizes> glyphs;  // By letter and outline.
  std::optional<Patch> white;
  LayerRoom layers;           // Its canvas is kept, like the main page.
  bool askedForRoom = false;  // Since Release.
  bool listing = false;
  std::vector<Wanted> listed;
  int unpackedCount = 0;
  std::unique_ptr<Unpackers> unpackers;  // Made when first needed, and kept.
  std::vector<std::unique_ptr<Unpacking>> unpacking;
  int64_t unpackingBytes = 0;                        // Of those, as stored.
  std::unique_ptr<Lettering> lettering;              // Made when first needed.
  std::vector<std::optional<GlyphPatch>*> lettered;  // Being drawn there.
  // Used again for each picture: touching fresh memory takes longer than unpacking into it.
  platform::Image unpacked;
  Unpacked ready;
};

}  // namespace nine
