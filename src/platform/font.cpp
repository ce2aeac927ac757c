/*
 * Measures and draws letters with SDL_ttf from a font file held in memory. The same file is opened
 * twice: `ruler` stays at one large size for the measures, while `pen` changes size and outline
 * with each Draw. Draw cuts the rendered surface down to its ink and works out where that ink lies
 * from the pen.
 */
#include "platform/font.h"

#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/files.h"

namespace nine::platform {
namespace {

// In pixels per em, so an advance of 512 pixels comes out as 0.512 em.
constexpr int kRulerSize = 1000;

uint8_t AlphaAt(const SDL_Surface& argb, int x, int y) {
  // The pitch counts bytes and a pixel has 4 of them, hence the division. Alpha is the top byte.
  return uint8_t(static_cast<const uint32_t*>(argb.pixels)[y * argb.pitch / 4 + x] >> 24);
}

// SDL_ttf gives a whole line's height, most of it clear.
SDL_Rect InkOf(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    int left = 0, right = surface.w;
    while (left < right && AlphaAt(surface, left, y) == 0) ++left;
    while (left < right && AlphaAt(surface, right - 1, y) == 0) --right;
    // In a clear row `left` runs up to `right`, and the union passes over a rectangle of width 0.
    // A surface with no ink thus gives an empty result.
    const SDL_Rect row{left, y, right - left, 1};
    SDL_UnionRect(&ink, &row, &ink);
  }
  return ink;
}

}  // namespace

// A file that cannot be read counts as empty, and the check for null fonts below reports it.
Font::Font(const std::string& path) : bytes(ReadFile(path).value_or("")) {
  TTF_Init();
  const auto open = [this] {
    // SDL reads from `bytes` without copying, so the string must stay unchanged for as long as
    // either font is open.
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), /*freesrc=*/1, kRulerSize);
  };
  ruler = open();
  pen = open();
  if (!ruler || !pen) {
    // The message is put together first, because the clean-up could change SDL's error text.
    const std::string problem = fmt::format("The font {} could not be opened ({}).", path, TTF_GetError());
    TTF_CloseFont(ruler);
    TTF_Quit();
    throw std::runtime_error(problem);
  }
  // Hinting would bend each size of a letter differently, and text that grows would wobble.
  TTF_SetFontHinting(ruler, TTF_HINTING_NONE);
  TTF_SetFontHinting(pen, TTF_HINTING_NONE);
}

Font::~Font() {
  // Both fonts must be closed before the library shuts down.
  TTF_CloseFont(pen);
  TTF_CloseFont(ruler);
  TTF_Quit();
}

bool Font::Has(char32_t letter) const { return TTF_GlyphIsProvided32(ruler, letter); }

float Font::Advance(char32_t letter) const {
  int advance = 0;
  TTF_GlyphMetrics32(ruler, letter, nullptr, nullptr, nullptr, nullptr, &advance);
  return float(advance) / kRulerSize;
}

float Font::Kerning(char32_t before, char32_t letter) const {
  return float(TTF_GetFontKerningSizeGlyphs32(ruler, before, letter)) / kRulerSize;
}

float Font::CapHeight() const {
  int top = 0;
  TTF_GlyphMetrics32(ruler, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  return float(top) / kRulerSize;
}

GlyphImage Font::Draw(char32_t letter, int pixelsPerEm, int outline) {
  TTF_SetFontSize(pen, pixelsPerEm);
  // The letter is measured without its stroke, whose width is added to the origin separately.
  TTF_SetFontOutline(pen, 0);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(pen, letter, &left, nullptr, nullptr, &top, nullptr);
  TTF_SetFontOutline(pen, outline);
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(pen, letter, {255, 255, 255, 255});
  if (!surface) return {};

  // The surface starts at the pen and the line's top, unless the letter reaches past them.
  const Size origin = Size(std::max(0, -left), std::max(TTF_FontAscent(pen) - 2 * outline, top)) + outline;
  const SDL_Rect ink = InkOf(*surface);
  // With `left` at -3 and an outline of 2, origin.x is 5, so ink in the surface's first column
  // starts 5 pixels left of the pen. The y difference is turned round because surface rows count
  // downwards.
  GlyphImage glyph{Image({ink.w, ink.h}), Vec2(ink.x - origin.x, origin.y - ink.y)};
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) {
      const uint8_t alpha = AlphaAt(*surface, ink.x + x, ink.y + y);
      // White premultiplied by its alpha has that alpha in every channel.
      glyph.image.At(x, y) = {alpha, alpha, alpha, alpha};
    }
  }
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace nine::platform
