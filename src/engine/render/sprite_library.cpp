/*
 * Keeps one record for each known sprite, filled from atlas files or from images handed in. A
 * failed lookup reads the sheet that the name points to and tries once more. Records hold only
 * measures and file offsets; LoadImage opens the file again and unpacks the pixels when they are
 * wanted.
 */
#include "engine/render/sprite_library.h"

#include <fstream>

#include "engine/data/assets.h"
#include "platform/log.h"

namespace nine {
namespace {

template <class Record>
bool ReadRecord(std::istream& in, Record& record) {
  return bool(in.read(reinterpret_cast<char*>(&record), sizeof record));
}

SpriteData FromEntry(const atlas::Entry& entry) {
  const auto [x, y, width, height] = entry.frame;
  const auto [left, top, right, bottom] = entry.borders;
  // The entry's y runs down and the frame's runs up, so the two edges swap: y -10 and height 30
  // become -20 to 10.
  return {.frame = {{x, -y - height}, {x + width, -y}},
          .borders = {left, top, right, bottom},
          .pixelsPerUnit = entry.pixelsPerUnit,
          .cropped = entry.cropped != 0,
          .normal = entry.normal,
          .closeUp = entry.closeUp};
}

}  // namespace

platform::Image SpriteData::LoadImage(bool wantCloseUp, platform::Image spare) const {
  if (file.empty()) return image;
  const atlas::Picture& picture = wantCloseUp ? closeUp : normal;
  std::string bytes(picture.length, '\0');
  std::ifstream(file, std::ios::binary).seekg(picture.offset).read(bytes.data(), picture.length);
  if (auto unpacked = platform::UnpackImage(bytes, {picture.width, picture.height}, std::move(spare)))
    return *std::move(unpacked);
  LogError("{}: the picture of {} is damaged; bake the art again", file, name);
  return platform::Image({1, 1});
}

const SpriteData* SpriteLibrary::Find(std::string_view name) {
  if (const auto known = sprites.find(name); known != sprites.end()) return &known->second;
  // "ui/kit/coin" gives the sheet "ui/kit". It is marked as read before reading, which ends the
  // recursion below and keeps an absent sheet from being looked for again.
  const auto [sheet, isNew] = sheetsRead.emplace(name.substr(0, name.rfind('/')));
  if (!isNew) return nullptr;
  ReadSheet(*sheet);
  return Find(name);
}

const SpriteData* SpriteLibrary::Add(std::string_view name, platform::Image image) {
  // A known name is overwritten in place, so sprites that already point at the record see the new
  // picture. The new id keeps it apart from the old one's textures.
  return &(sprites[std::string(name)] = {.id = nextId++,
                                         .name = std::string(name),
                                         .frame = Rect::Around({}, image.size),
                                         .normal = {image.size.x, image.size.y},
                                         .image = std::move(image)});
}

void SpriteLibrary::ReadSheet(const std::string& sheet) {
  const std::optional<std::string> file = Assets().Locate("art/" + sheet + ".atlas");
  if (!file) return;
  std::ifstream in(*file, std::ios::binary);
  atlas::Header header;
  if (!ReadRecord(in, header) || header.magic != atlas::kMagic) return LogError("{} is not an atlas", *file);

  for (uint32_t i = 0; i < header.entryCount; ++i) {
    atlas::Entry entry;
    // The name is read below up to its terminator, so the last byte has to be one. Entries before
    // a damaged one stay.
    if (!ReadRecord(in, entry) || entry.name.back() != '\0') return LogError("{} is damaged", *file);
    SpriteData sprite = FromEntry(entry);
    sprite.id = nextId++;
    sprite.name = sheet + "/" + entry.name.data();
    sprite.file = *file;
    // Leaves a record that Add has already put under this name.
    sprites.emplace(sprite.name, sprite);
  }
}

}  // namespace nine
