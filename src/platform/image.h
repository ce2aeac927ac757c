// Pictures in memory, and their way to and from files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace nine::platform {

// Alpha is premultiplied. With colour but no alpha, a pixel adds light to what is behind it.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Image {
  Size size;
  std::vector<Pixel> pixels;  // Top row first.

  Image() = default;
  explicit Image(Size size, Pixel fill = {}) : size(size), pixels(size_t(size.x) * size_t(size.y), fill) {}

  // Makes it clear and that size, in the memory it has if that is enough.
  void Reset(Size newSize) {
    size = newSize;
    pixels.assign(size_t(size.x) * size_t(size.y), {});
  }

  Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

  // Copies `other` over this one with its top left at `corner`. What does not fit is left out.
  void Paste(const Image& other, Size corner);
  // Half as wide and high, rounded up, each pixel the mean of those it replaces.
  Image Halved() const;
};

// From the bytes of a PNG or JPEG, which may come from anywhere. Nothing if they are neither, are broken, or
// claim more than `pixelLimit` pixels; the claim is checked before any memory is spent on it.
std::optional<Image> DecodeImage(std::string_view bytes, int64_t pixelLimit);

// From raw pixels compressed with zstd. Nothing unless they make exactly `size`. It takes over the memory of
// `spare`.
std::optional<Image> UnpackImage(std::string_view bytes, Size size, Image spare = {});

// For opaque pictures, such as screenshots. False if the file could not be written.
bool SavePng(const Image& image, const std::string& path);

}  // namespace nine::platform
