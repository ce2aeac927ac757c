// Copies into an SVG document the other files that it refers to. librsvg would follow such references itself,
// but not out of the sheet's folder, and it looks for a borrowed shape's gradients and clips in the wrong
// file.
#pragma once

#include <filesystem>
#include <vector>

#include <pugixml.hpp>

namespace nine::bake {

// Loads `file` and, under its <defs>, all it borrows from. Each lender's ids and classes are renamed, so
// files never clash. Returns every file read. Throws std::runtime_error on bad XML or a reference that leads
// nowhere.
std::vector<std::filesystem::path> LoadWithBorrowings(const std::filesystem::path& file,
                                                      pugi::xml_document& into);

}  // namespace nine::bake
