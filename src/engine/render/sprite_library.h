// What is known of every sprite asked for so far. A sheet's list is read when one of its sprites is first
// named.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/render/atlas_format.h"
#include "engine/render/sprite.h"
#include "platform/image.h"

namespace nine {

struct SpriteData {
  size_t id = 0;  // Counts up from 0, and changes when the picture does.
  std::string name;
  Rect frame;
  Borders borders;
  float pixelsPerUnit = kPixelsPerUnit;
  bool cropped = true;
  std::string file;
  atlas::Picture normal;
  atlas::Picture closeUp;
  platform::Image image;  // Only for one that has no file.

  // In the memory of `spare`, if that is enough.
  platform::Image LoadImage(bool wantCloseUp, platform::Image spare = {}) const;
};

class SpriteLibrary {
 public:
  const SpriteData* Find(std::string_view name);
  const SpriteData* Add(std::string_view name, platform::Image image);

 private:
  void ReadSheet(const std::string& sheet);

  std::map<std::string, SpriteData, std::less<>> sprites;
  std::set<std::string, std::less<>> sheetsRead;
  size_t nextId = 0;
};

}  // namespace nine
