// A typeface: its measures, in ems, and its letters as pictures. Needs no window.
#pragma once

#include <string>

#include "platform/image.h"

struct _TTF_Font;

namespace nine::platform {

struct GlyphImage {
  Image image;  // White. Empty for a space.
  Vec2 corner;  // From the pen on the baseline to the image's top left, in pixels, y up.
};

class Font {
 public:
  // Throws std::runtime_error if the file is not a font.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Has(char32_t letter) const;
  float Advance(char32_t letter) const;
  float Kerning(char32_t before, char32_t letter) const;
  float CapHeight() const;

  // With an `outline` above 0, the picture is of a stroke that reaches that many pixels to each side of the
  // contour.
  GlyphImage Draw(char32_t letter, int pixelsPerEm, int outline);

 private:
  std::string bytes;           // The whole file: SDL_ttf would otherwise go back to it for every letter.
  _TTF_Font* ruler = nullptr;  // Kept so large that its whole-pixel measures are as good as exact.
  _TTF_Font* pen = nullptr;    // Resized for every picture.
};

}  // namespace nine::platform
