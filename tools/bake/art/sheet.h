// Reads an SVG sheet into one self-contained document and the list of its sprites. See docs/art.md.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nine::bake {

// Lengths are in SVG pixels, y down.
struct SpriteGroup {
  std::string id;
  std::array<float, 2> origin{};            // Where it lies on the sheet.
  std::optional<std::array<float, 4>> box;  // x, y, width, height, around the origin.
  std::array<float, 4> borders{};
  float pixelsPerUnit = 108;
  float resolution = 1;
  float closeUp = 1;
};

struct Sheet {
  std::string svg;  // With everything it borrows copied in.
  std::vector<SpriteGroup> sprites;
  std::vector<std::filesystem::path> sources;  // Every file that went into it.
};

// Throws std::runtime_error, naming the group at fault.
Sheet ReadSheet(const std::filesystem::path& file);

}  // namespace nine::bake
