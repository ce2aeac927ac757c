// A picture from the baked art, by name: "ui/kit/coin" is the group `coin` of assets/art/ui/kit.svg.
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace nine {

namespace platform {
struct Image;
}

class Data;
struct SpriteData;

// SVG pixels in a world unit, unless a sheet says otherwise.
inline constexpr float kPixelsPerUnit = 108;

// In SVG pixels.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// As cheap to copy as a pointer, and good for the whole run. Its measures need no GPU. The empty sprite draws
// nothing and measures nothing.
class Sprite {
 public:
  Sprite() = default;
  // Empty for "". Also empty for a name that does not exist, which is noted as missing.
  explicit Sprite(std::string_view name);

  static bool Exists(std::string_view name);
  // For a picture made or fetched while the game runs: pivot at its centre, one SVG pixel to a pixel. A name
  // used before gets the new picture.
  static Sprite FromImage(std::string_view name, platform::Image image);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string_view Name() const;
  // Around the pivot, y up, in SVG pixels, which are also canvas units.
  Rect Frame() const;
  // The frame in world units.
  Rect Bounds() const;
  float PixelsPerUnit() const;
  Borders Slices() const;

 private:
  friend class Textures;
  const SpriteData* data = nullptr;
};

// A name, or null for the empty sprite.
void Read(const Data& data, Sprite& out);

}  // namespace nine
