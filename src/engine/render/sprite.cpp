/*
 * Turns names into pointers to records that the run's SpriteLibrary holds, and reads each measure
 * through that pointer. With no record the measures come out empty, except the pixels to a unit,
 * which stay at kPixelsPerUnit so that Bounds has something to divide by.
 */
#include "engine/render/sprite.h"

#include "engine/data/assets.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"

namespace nine {

Sprite::Sprite(std::string_view name) {
  if (name.empty()) return;
  data = PerRun<SpriteLibrary>().Find(name);
  if (!data) NoteMissing("sprite", name);
}

bool Sprite::Exists(std::string_view name) { return PerRun<SpriteLibrary>().Find(name) != nullptr; }

Sprite Sprite::FromImage(std::string_view name, platform::Image image) {
  Sprite sprite;
  // An image without pixels never reaches the library, so a picture already under that name stays.
  if (!image.pixels.empty()) sprite.data = PerRun<SpriteLibrary>().Add(name, std::move(image));
  return sprite;
}

std::string_view Sprite::Name() const { return data ? data->name : std::string_view(); }
Rect Sprite::Frame() const { return data ? data->frame : Rect(); }
Rect Sprite::Bounds() const { return {Frame().min / PixelsPerUnit(), Frame().max / PixelsPerUnit()}; }
float Sprite::PixelsPerUnit() const { return data ? data->pixelsPerUnit : kPixelsPerUnit; }
Borders Sprite::Slices() const { return data ? data->borders : Borders(); }

void Read(const Data& data, Sprite& out) { out = data.IsNull() ? Sprite() : Sprite(data.Text()); }

}  // namespace nine
