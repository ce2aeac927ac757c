// The layout of a baked sheet, shared by the baker that writes it and the game that reads it: a Header, its
// Entries, then the pictures. Each picture is compressed by itself, so a scene pays only for the sprites it
// draws.
#pragma once

#include <array>
#include <cstdint>

namespace nine::atlas {

constexpr std::array<char, 8> kMagic = {'N', 'I', 'N', 'E', 'A', 'T', 'L', '1'};

struct Header {
  std::array<char, 8> magic = kMagic;
  uint32_t entryCount = 0;
};

// Premultiplied RGBA, top row first, compressed with zstd. It covers its sprite's frame exactly.
struct Picture {
  int32_t width = 0;
  int32_t height = 0;
  uint32_t offset = 0;  // From the start of the file.
  uint32_t length = 0;  // 0 if there is no such picture.
};

// Lengths are in SVG pixels, y down.
struct Entry {
  std::array<char, 64> name{};     // Ends with a zero.
  std::array<float, 4> frame{};    // x, y, width, height, around the pivot.
  std::array<float, 4> borders{};  // Left, top, right, bottom.
  float pixelsPerUnit = 0;
  uint32_t cropped = 0;  // The frame was given, so the drawing may run on past its edges.
  Picture normal;
  Picture closeUp;
};

}  // namespace nine::atlas
