/*
 * Turns the sprite groups of an SVG sheet into one string: a header, a table of entries, and then
 * the compressed pictures. BakeAtlas makes one writer for the sheet, adds the sprites in order and
 * finishes last. For each sprite, Drawing measures and renders the group, Trim cuts off clear
 * margins, and Store appends the pixels and reports where they lie. The room for header and table
 * is set aside at the start, so pictures can be appended before their entries are filled in. A
 * failure in any sprite ends the bake.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <zstd.h>

#include "engine/render/atlas_format.h"

namespace nine::bake {
namespace {

using Box = std::array<float, 4>;  // x, y, width, height.

constexpr int kLongestSide = 8192;  // In texels; every desktop GPU takes this much.
constexpr int kCompression = 6;
constexpr float kInkAllowance = 8;  // In SVG pixels, for what librsvg's measure of the ink leaves out.

// Premultiplied, one 0xAARRGGBB to a texel.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> texels;
};

// Takes over the error. The message is copied first because freeing the error frees its text too.
void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

Handle Parse(const std::string& svg) {
  GError* error = nullptr;
  // On failure this holds null, for which unique_ptr calls no deleter, and ThrowIfSet reports the
  // reason.
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                g_object_unref);
  ThrowIfSet(error);
  return handle;
}

// librsvg draws every translucent or filtered shape on a scratch surface the size of the viewport, and loses
// what lies outside it. So the viewport is always just the sprite, or next to nothing for measuring.
class Drawing {
 public:
  explicit Drawing(const std::string& svg) : svg(svg), whole(Parse(svg)) {}

  // A box on whole texels that holds all of the sprite's ink, with room to spare.
  Box LooseBox(const SpriteGroup& sprite) const {
    constexpr RsvgRectangle kViewport = {0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(whole.get(), ("#" + sprite.id).c_str(), &kViewport, &ink, nullptr,
                                       &error);
    ThrowIfSet(error);
    // Rounds to the grid of texels: at a resolution of 2, a length of 10.3 becomes 20.6, then 21
    // texels, then 10.5.
    const auto snap = [&](double length) {
      return float(std::round(length * sprite.resolution) / sprite.resolution);
    };
    // The box is relative to the sprite's origin, which Draw adds back. The allowance goes on
    // every side, so the size grows by twice as much.
    return {snap(ink.x - sprite.origin[0] - kInkAllowance), snap(ink.y - sprite.origin[1] - kInkAllowance),
            snap(ink.width + 2 * kInkAllowance), snap(ink.height + 2 * kInkAllowance)};
  }

  Raster Draw(const SpriteGroup& sprite, const Box& box, float resolution) const {
    // Even a very thin box gets one texel, since an image with no width or height cannot be drawn.
    const float width = std::max(1.f, std::round(box[2] * resolution));
    const float height = std::max(1.f, std::round(box[3] * resolution));
    if (std::max(width, height) > kLongestSide) {
      throw std::runtime_error(
          fmt::format("{}x{} texels is too large; lower its data-resolution", width, height));
    }
    // The texels start at zero, which is clear, and cairo draws straight into them. With four
    // bytes to a texel the rows need no padding.
    Raster raster{int(width), int(height), std::vector<uint32_t>(size_t(width) * size_t(height))};
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(raster.texels.data()), CAIRO_FORMAT_ARGB32, raster.width,
        raster.height, raster.width * 4);
    cairo_t* pen = cairo_create(surface);
    const Handle framed = Framed({box[0] + sprite.origin[0], box[1] + sprite.origin[1], box[2], box[3]});
    const RsvgRectangle viewport = {0, 0, width, height};
    GError* error = nullptr;
    rsvg_handle_render_layer(framed.get(), pen, ("#" + sprite.id).c_str(), &viewport, &error);
    // Both are released before the error is thrown, so that neither leaks, and before the raster
    // is returned, so that cairo has finished with its memory.
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);
    return raster;
  }

 private:
  Handle Framed(const Box& view) const {
    constexpr std::string_view kRoot = "<svg";
    const std::string frame = fmt::format(R"( viewBox="{} {} {} {}" preserveAspectRatio="none")", view[0],
                                          view[1], view[2], view[3]);
    // Parses the text again with the view written into the root tag. The root may have no viewBox
    // of its own, as XML forbids the same attribute twice. With "none" the view stretches to fill
    // the rounded size: 10.3 units at a resolution of 2 fill 21 texels, with no bars at the sides.
    return Parse(std::string(svg).insert(svg.find(kRoot) + kRoot.size(), frame));
  }

  std::string svg;
  Handle whole;
};

// Cuts the clear margin off `raster`, and off the box that it covers.
void Trim(Raster& raster, Box& box) {
  // Right and bottom are one past the last inked texel, so 0 for right at the end means that no
  // ink was found.
  int left = raster.width, top = raster.height, right = 0, bottom = 0;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      // Colours are premultiplied, so a fully clear texel is 0 as a whole.
      if (raster.texels[y * raster.width + x] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) throw std::runtime_error("it draws nothing; give it a data-box if it is meant to be clear");

  Raster inked{right - left, bottom - top};
  for (int y = top; y < bottom; ++y) {
    const auto row = raster.texels.begin() + y * raster.width;
    inked.texels.insert(inked.texels.end(), row + left, row + right);
  }
  // Units per texel. A box 20 wide on 40 texels gives 0.5, so cutting 6 texels at the left moves x
  // by 3. One length serves both axes, because LooseBox put the box on whole texels.
  const float texel = box[2] / raster.width;
  box = {box[0] + left * texel, box[1] + top * texel, inked.width * texel, inked.height * texel};
  raster = std::move(inked);
}

class AtlasWriter {
 public:
  explicit AtlasWriter(const Sheet& sheet)
      : drawing(sheet.svg),
        bytes(sizeof(atlas::Header) + sheet.sprites.size() * sizeof(atlas::Entry), '\0') {}

  void Add(const SpriteGroup& sprite) {
    atlas::Entry entry{
        .borders = sprite.borders, .pixelsPerUnit = sprite.pixelsPerUnit, .cropped = bool(sprite.box)};
    // Strictly shorter than the field, so that a zero byte is left after the name.
    if (sprite.id.size() >= entry.name.size()) throw std::runtime_error("its id is too long");
    std::ranges::copy(sprite.id, entry.name.begin());

    // A box given by the sheet is kept with its clear margins; only a measured one is trimmed.
    entry.frame = sprite.box ? *sprite.box : drawing.LooseBox(sprite);
    Raster raster = drawing.Draw(sprite, entry.frame, sprite.resolution);
    if (!sprite.box) Trim(raster, entry.frame);
    const auto [left, top, right, bottom] = sprite.borders;
    // Checked after the trimming, against the frame that is stored. Borders of 6 and 6 do not fit
    // a frame 10 wide.
    if (std::ranges::min(sprite.borders) < 0 || left + right > entry.frame[2] ||
        top + bottom > entry.frame[3]) {
      throw std::runtime_error(
          fmt::format("data-slice does not fit its {}x{} frame", entry.frame[2], entry.frame[3]));
    }

    entry.normal = Store(raster);
    // Drawn from the frame already trimmed, and not trimmed again, so both pictures cover the same
    // area. A resolution of 2 and a close-up of 3 give 6 texels to a unit.
    if (sprite.closeUp > 1)
      entry.closeUp = Store(drawing.Draw(sprite, entry.frame, sprite.resolution * sprite.closeUp));
    // The count is also the index of the next free entry, and goes up only when a sprite has come
    // through every check. The table has one place for each sprite of the sheet, so each may be
    // added once.
    Put(sizeof(atlas::Header) + header.entryCount++ * sizeof entry, entry);
  }

  std::string Finish() {
    // Written last, when the count of entries is final. The bytes are moved out, so the writer is
    // spent after this.
    Put(0, header);
    return std::move(bytes);
  }

 private:
  template <class Record>
  void Put(size_t offset, const Record& record) {
    // Replaces as many bytes as it writes, so nothing behind it shifts. The record goes in just as
    // it lies in memory.
    bytes.replace(offset, sizeof record, reinterpret_cast<const char*>(&record), sizeof record);
  }

  atlas::Picture Store(const Raster& raster) {
    std::vector<uint8_t> rgba;
    rgba.reserve(raster.texels.size() * 4);
    for (const uint32_t texel : raster.texels) {
      // Writes red, green, blue, alpha whatever the machine's byte order: 0x80402010 becomes 40 20
      // 10 80. The colours stay premultiplied.
      for (const int shift : {16, 8, 0, 24}) rgba.push_back(uint8_t(texel >> shift));
    }
    const size_t offset = bytes.size();
    // Grows by the worst case, lets zstd write in place, and then cuts back to the length used.
    bytes.resize(offset + ZSTD_compressBound(rgba.size()));
    const size_t length =
        ZSTD_compress(&bytes[offset], bytes.size() - offset, rgba.data(), rgba.size(), kCompression);
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    bytes.resize(offset + length);
    return {raster.width, raster.height, uint32_t(offset), uint32_t(length)};
  }

  Drawing drawing;
  atlas::Header header;
  std::string bytes;
};

}  // namespace

std::string BakeAtlas(const Sheet& sheet) {
  AtlasWriter writer(sheet);
  for (const SpriteGroup& sprite : sheet.sprites) {
    try {
      writer.Add(sprite);
    } catch (const std::runtime_error& error) {
      // The messages from below do not say which sprite they are about, so the group's id is added
      // here.
      throw std::runtime_error(fmt::format("group \"{}\": {}", sprite.id, error.what()));
    }
  }
  return writer.Finish();
}

}  // namespace nine::bake
