/*
 * Has the sheet and its borrowings gathered into one document, reads a sprite from each <g> with
 * an id directly under the root, and then saves the document as text. Borrowed shapes lie deeper,
 * under <defs>, so they are never taken for sprites. Malformed settings throw on the way, and
 * ReadGroups adds the group's name to the message.
 */
#include "bake/art/sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/art/borrow.h"

namespace nine::bake {
namespace {

// The numbers in a list such as "4 -2.5,7", or none if it holds anything else.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  while (true) {
    // With only separators left the search gives npos, and the minimum turns that into removing
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\n"), text.size()));
    if (text.empty()) return numbers;
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "3px" reads 3 and then fails at "px", so the whole list comes back empty. Callers catch this
    // by checking the count.
    if (error != std::errc() || !std::isfinite(number)) return {};
    numbers.push_back(number);
    text.remove_prefix(end - text.data());
  }
}

// An absent attribute gives nullopt, while one that is present but malformed throws, so a typing
// error is not mistaken for a default.
std::optional<std::array<float, 4>> FourNumbers(pugi::xml_node group, const char* name) {
  if (!group.attribute(name)) return std::nullopt;
  const std::vector<float> n = Numbers(group.attribute(name).value());
  if (n.size() != 4) throw std::runtime_error(fmt::format("{} takes four numbers", name));
  return std::array{n[0], n[1], n[2], n[3]};
}

// A positive number that the sprite gives, or else its sheet.
float Setting(pugi::xml_node group, const char* name, float fallback) {
  const pugi::xml_attribute given =
      group.attribute(name) ? group.attribute(name) : group.parent().attribute(name);
  if (!given) return fallback;
  const std::vector<float> n = Numbers(given.value());
  if (n.size() != 1 || n[0] <= 0) throw std::runtime_error(fmt::format("{} takes one number above 0", name));
  return n[0];
}

// Reads the transform only where it begins with a translation: "translate(12 30) scale(2)" gives
// 12, 30 and "translate(12)" gives 12, 0. Anything else gives 0, 0.
std::array<float, 2> LeadingTranslation(std::string_view transform) {
  constexpr std::string_view kOpening = "translate(";
  if (!transform.starts_with(kOpening)) return {};
  const std::vector<float> n =
      Numbers(transform.substr(kOpening.size(), transform.find(')') - kOpening.size()));
  if (n.empty() || n.size() > 2) throw std::runtime_error("translate takes one or two numbers");
  return {n[0], n.size() == 2 ? n[1] : 0};
}

// The defaults in SpriteGroup double as fallbacks, so each setting is passed in as its own
// default.
SpriteGroup ReadGroup(pugi::xml_node group) {
  SpriteGroup sprite{.id = group.attribute("id").value()};
  sprite.origin = LeadingTranslation(group.attribute("transform").value());
  sprite.box = FourNumbers(group, "data-box");
  sprite.borders = FourNumbers(group, "data-slice").value_or(sprite.borders);
  sprite.pixelsPerUnit = Setting(group, "data-pixels-per-unit", sprite.pixelsPerUnit);
  sprite.resolution = Setting(group, "data-resolution", sprite.resolution);
  sprite.closeUp = Setting(group, "data-close-up", sprite.closeUp);
  if (sprite.box && ((*sprite.box)[2] <= 0 || (*sprite.box)[3] <= 0))
    throw std::runtime_error("data-box is empty");
  return sprite;
}

std::vector<SpriteGroup> ReadGroups(pugi::xml_node svg) {
  std::vector<SpriteGroup> sprites;
  for (pugi::xml_node group : svg.children("g")) {
    // Groups without an id are passed over and do not count as sprites.
    if (!group.attribute("id")) continue;
    try {
      sprites.push_back(ReadGroup(group));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("group \"{}\": {}", group.attribute("id").value(), error.what()));
    }
  }
  if (sprites.empty())
    throw std::runtime_error("it has no <g id> under <svg>; start its name with _ if it only lends");
  return sprites;
}

}  // namespace

Sheet ReadSheet(const std::filesystem::path& file) {
  Sheet sheet;
  pugi::xml_document document;
  sheet.sources = LoadWithBorrowings(file, document);
  pugi::xml_node svg = document.document_element();
  sheet.sprites = ReadGroups(svg);

  // Without these one user unit is one pixel, however the sheet is framed for people.
  for (const char* name : {"viewBox", "width", "height"}) svg.remove_attribute(name);
  std::ostringstream text;
  // Raw format adds no indentation or line breaks to the text.
  document.save(text, "", pugi::format_raw);
  sheet.svg = text.str();
  return sheet;
}

}  // namespace nine::bake
