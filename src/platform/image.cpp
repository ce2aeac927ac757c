/*
 * Decodes, unpacks, combines and saves pictures whose pixels lie row by row without gaps.
 * DecodeImage checks the claimed size with stb_image, decodes with SDL_image and premultiplies the
 * result, while UnpackImage decompresses straight into the pixels and so expects them in their
 * final form. SDL_image is loaded at run time, and if it is missing, decoding and saving fail like
 * any other bad input.
 */
#include "platform/image.h"

#include <climits>
#include <memory>

#include <SDL_image.h>
#include <stb_image.h>
#include <zstd.h>

#include "platform/shared_library.h"

namespace nine::platform {
namespace {

struct ImageLibrary : SharedLibrary {
  ImageLibrary() : SharedLibrary("libSDL2_image-2.0.so.0") {}
  NINE_IMPORT(IMG_LoadJPG_RW);
  NINE_IMPORT(IMG_LoadPNG_RW);
  NINE_IMPORT(IMG_SavePNG);
  NINE_IMPORT(IMG_isJPG);
  NINE_IMPORT(IMG_isPNG);
};

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// SDL_image cannot tell a picture's size without decoding all of it.
bool ClaimsAtMost(std::string_view bytes, int64_t pixelLimit) {
  // The product is taken in 64 bits, since 65536 by 65536 is already too much for an int.
  // Narrowing the length relies on DecodeImage having checked it against INT_MAX.
  Size size;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  return stbi_info_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr) &&
         int64_t(size.x) * size.y <= pixelLimit;
}

Surface LoadPngOrJpeg(std::string_view bytes) {
  const ImageLibrary codecs;
  if (!codecs.IsLoaded()) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!stream) return nullptr;
  // The two tests put the stream back where it was, so the loader starts at the first byte. The
  // loaders leave the stream open, hence the close below.
  Surface surface(codecs.IMG_isPNG(stream)   ? codecs.IMG_LoadPNG_RW(stream)
                  : codecs.IMG_isJPG(stream) ? codecs.IMG_LoadJPG_RW(stream)
                                             : nullptr);
  SDL_RWclose(stream);
  return surface;
}

}  // namespace

// Only the overlap is copied. With corner.x at -3, a 10 wide picture on a 5 wide one gives left 0
// and width min(7, 5) = 5, read from column 3 of `other`.
void Image::Paste(const Image& other, Size corner) {
  const int left = std::max(corner.x, 0);
  const int width = std::min(corner.x + other.size.x, size.x) - left;
  if (width <= 0) return;
  for (int y = std::max(corner.y, 0); y < std::min(corner.y + other.size.y, size.y); ++y) {
    std::copy_n(&other.At(left - corner.x, y - corner.y), width, &At(left, y));
  }
}

// At an odd edge the last column or row counts twice: a width of 5 gives 3, and the last pixel
// takes column 4 for both its left and right. Adding 2 before dividing by 4 rounds to the nearest,
// so a sum of 6 gives 2.
Image Image::Halved() const {
  Image half((size + 1) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const int below = std::min(2 * y + 1, size.y - 1);
    for (int x = 0; x < half.size.x; ++x) {
      const int right = std::min(2 * x + 1, size.x - 1);
      const auto mean = [&](uint8_t Pixel::* c) {
        return uint8_t(
            (At(2 * x, 2 * y).*c + At(right, 2 * y).*c + At(2 * x, below).*c + At(right, below).*c + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

std::optional<Image> DecodeImage(std::string_view bytes, int64_t pixelLimit) {
  if (bytes.empty() || bytes.size() > INT_MAX || !ClaimsAtMost(bytes, pixelLimit)) return std::nullopt;
  const Surface decoded = LoadPngOrJpeg(bytes);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) return std::nullopt;

  Image image({rgba->w, rgba->h});
  // Rows are found by `pitch`, as a surface may pad them. Adding 127 rounds to the nearest: 200 at
  // alpha 128 gives 25727 / 255 = 100, and at alpha 255 a channel keeps its value.
  for (int y = 0; y < rgba->h; ++y) {
    const uint8_t* in = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, in += 4) {
      const auto premultiplied = [&](int channel) { return uint8_t((in[channel] * in[3] + 127) / 255); };
      image.At(x, y) = {premultiplied(0), premultiplied(1), premultiplied(2), in[3]};
    }
  }
  return image;
}

// The size in the frame's header is compared before memory is set aside. zstd's codes for an
// unknown size and an error are 2^64 - 1 and 2^64 - 2, which no multiple of 4 bytes can equal.
std::optional<Image> UnpackImage(std::string_view bytes, Size size, Image spare) {
  const size_t length = size_t(size.x) * size_t(size.y) * sizeof(Pixel);
  if (size.x <= 0 || size.y <= 0 || ZSTD_getFrameContentSize(bytes.data(), bytes.size()) != length)
    return std::nullopt;
  Image image = std::move(spare);
  image.Reset(size);
  if (ZSTD_decompress(image.pixels.data(), length, bytes.data(), bytes.size()) != length) return std::nullopt;
  return image;
}

bool SavePng(const Image& image, const std::string& path) {
  // The surface borrows the image's pixels instead of copying them, so it must not outlive
  // `image`.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()),
                                                           image.size.x, image.size.y, 32, image.size.x * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  const ImageLibrary codecs;
  return surface && codecs.IsLoaded() && codecs.IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace nine::platform
