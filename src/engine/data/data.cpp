/*
 * Wraps parsed JSON in Data handles, converts them to C++ values, and reports failures as a
 * DataError that says where they happened. Parse creates a document; operator[], Members and Items
 * return handles that point into it and carry the same scope. The Read overloads check the kind
 * and then convert, building on one another: float and int go through double, Vec2 and Rect
 * through arrays of floats. Fail asks Where for the path, which is found by searching the document
 * for the handle's value.
 */
#include "engine/data/data.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/data/palette.h"

namespace nine {
namespace {

using Json = nlohmann::ordered_json;

// What to call a list's item in a message: a node goes by its name.
std::string LabelOf(const Json& item, const std::string& index) {
  // The name wins over the prefab; an item with neither goes by its index.
  for (const char* key : {"name", "prefab"}) {
    if (item.is_object() && item.contains(key) && item[key].is_string()) return item[key];
  }
  return index;
}

// The way from `from` down to `target`. Only a failure pays for this search, so values need not carry paths.
std::optional<std::string> PathTo(const Json& from, const Json* target) {
  // Addresses are compared, not contents, or an equal value elsewhere would match. An empty path
  // means the target is this very value, and nullopt that it is not below here.
  if (&from == target) return "";
  if (!from.is_structured()) return std::nullopt;

  for (const auto& member : from.items()) {
    const std::optional<std::string> rest = PathTo(member.value(), target);
    if (!rest) continue;
    const std::string step = from.is_array() ? LabelOf(member.value(), member.key()) : member.key();
    if (rest->empty()) return step;
    // Leaves out the two list names that would only lengthen the path: the size of the second
    // component of a child named Tree reads "Tree/1/size". A failure on the list itself still
    // names it, through the line above.
    return step == "children" || step == "components" ? *rest : step + "/" + *rest;
  }
  return std::nullopt;
}

bool SameWord(std::string_view written, std::string_view name) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  for (const char c : written) {
    // Hyphens in the written word are skipped and case is ignored, so "repeat-across" matches
    // RepeatAcross.
    if (c == '-') continue;
    if (name.empty() || lower(c) != lower(name.front())) return false;
    name.remove_prefix(1);
  }
  // Letters left over mean no match: "repeat" is not RepeatAcross.
  return name.empty();
}

std::optional<Color> ParseHex(std::string_view digits) {
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // A character that is no hex digit stops the parse short of the end. Empty text gets past this
  // test, and the length checks below turn it away.
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(bits);
  // For "ff000080" the upper 24 bits are ff0000, and the last byte, 0x80 = 128, gives an alpha of
  // 128/255, about 0.5.
  if (digits.size() == 8) return Color::Hex(bits >> 8).WithAlpha(float(bits & 0xff) / 255);
  return std::nullopt;
}

}  // namespace

struct Data::Document {
  std::string file;
  nlohmann::ordered_json root;
};

Data Data::Parse(std::string_view text, std::string file) {
  Data data;
  try {
    constexpr bool kAllowExceptions = true, kIgnoreComments = true;
    auto root = nlohmann::ordered_json::parse(text, nullptr, kAllowExceptions, kIgnoreComments);
    // The file name is moved only after parsing has succeeded, because the handler below needs it
    // for its message.
    data.document = std::make_shared<Document>(std::move(file), std::move(root));
  } catch (const nlohmann::json::exception& error) {
    const std::string_view message = error.what();
    // Cuts the library's bracketed error code, which ends at the first space. With no space, find
    // gives npos, npos + 1 wraps to 0, and the whole message stays.
    throw DataError(fmt::format("{}: {}", file, message.substr(message.find(' ') + 1)));
  }
  // Set once the root has reached its final place in the document; a pointer to the local root
  // would dangle.
  data.value = &data.document->root;
  return data;
}

// A member that is not there has no value and fails all six tests, this one too: only a null that
// is written out counts.
bool Data::IsNull() const { return value && value->is_null(); }
bool Data::IsBool() const { return value && value->is_boolean(); }
bool Data::IsNumber() const { return value && value->is_number(); }
bool Data::IsText() const { return value && value->is_string(); }
bool Data::IsList() const { return value && value->is_array(); }
bool Data::IsObject() const { return value && value->is_object(); }

Data Data::operator[](std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  for (const auto& [name, member] : value->get_ref<const nlohmann::ordered_json::object_t&>()) {
    if (name == key) return With(&member);
  }
  // Absence is no error yet. The handle keeps the document, so a Read that then fails on it can
  // still name the file.
  return With(nullptr);
}

std::vector<std::pair<std::string_view, Data>> Data::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string_view, Data>> members;
  members.reserve(value->size());
  for (const auto& [name, member] : value->get_ref<const nlohmann::ordered_json::object_t&>()) {
    // The name is a view into the document's own text, good only while the document lives.
    members.emplace_back(name, With(&member));
  }
  return members;
}

std::vector<Data> Data::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Data> items;
  items.reserve(value->size());
  for (const auto& item : *value) items.push_back(With(&item));
  return items;
}

std::string_view Data::Text() const {
  if (!IsText()) Fail("expected a text");
  return value->get_ref<const std::string&>();
}

std::string Data::Where() const {
  if (!document) return "no file";
  // An absent member has a null value, which the search never meets, hence the fallback text. The
  // root's path is empty, so the file stands alone.
  const std::string path = PathTo(document->root, value).value_or("a member that is not there");
  return path.empty() ? document->file : document->file + ": " + path;
}

void Data::Fail(std::string_view why) const { throw DataError(fmt::format("{}: {}", Where(), why)); }

Data Data::InScope(Scope inner) const {
  Data scoped = *this;
  scoped.scope = inner;
  return scoped;
}

Data Data::With(const nlohmann::ordered_json* inner) const {
  Data part = *this;
  part.value = inner;
  return part;
}

void Read(const Data& data, bool& out) {
  if (!data.IsBool()) data.Fail("expected true or false");
  out = data.Json().get<bool>();
}

void Read(const Data& data, double& out) {
  if (!data.IsNumber()) data.Fail("expected a number");
  out = data.Json().get<double>();
}

void Read(const Data& data, float& out) {
  const double number = data.As<double>();
  // Checked before the cast, since converting a double beyond float's range is undefined.
  if (std::abs(number) > std::numeric_limits<float>::max()) data.Fail("the number is too large");
  out = float(number);
}

void Read(const Data& data, int& out) {
  const double number = data.As<double>();
  // Judged by value, not spelling: 3.0 passes and 3.5 does not.
  if (number != std::trunc(number)) data.Fail("expected a whole number");
  // The limit is the same on both sides, so the lowest number accepted is -2147483647.
  if (std::abs(number) > std::numeric_limits<int>::max()) data.Fail("the number is too large");
  out = int(number);
}

void Read(const Data& data, std::string& out) { out = data.Text(); }

void Read(const Data& data, Vec2& out) {
  // One number fills both axes: 2 reads as (2, 2).
  if (data.IsNumber()) {
    out = Vec2(data.As<float>());
    return;
  }
  const auto [x, y] = data.As<std::array<float, 2>>();
  out = {x, y};
}

void Read(const Data& data, Rect& out) {
  // The order is left, bottom, right, top: [-8, -4, 8, 4] is 16 wide and 8 high.
  const auto [left, bottom, right, top] = data.As<std::array<float, 4>>();
  out = {{left, bottom}, {right, top}};
}

void Read(const Data& data, Color& out) {
  using namespace palette;
  constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"white", kWhite}, {"black", kBlack}, {"clear", kClear},   {"ink", kInk},       {"cream", kCream},
      {"grape", kGrape}, {"berry", kBerry}, {"danger", kDanger}, {"orange", kOrange}, {"gold", kGold},
      {"go", kGo},       {"teal", kTeal},   {"sky", kSky}};

  const std::string_view text = data.Text();
  std::optional<Color> color = text.starts_with('#') ? ParseHex(text.substr(1)) : std::nullopt;
  for (const auto& [name, named] : kNamed) {
    // Names must match exactly, case included. None starts with '#', so this cannot replace a
    // colour read as hex.
    if (name == text) color = named;
  }
  if (!color) data.Fail("expected \"#rrggbb\", \"#rrggbbaa\" or a name of the palette");
  out = *color;
}

// Returns the position in names, which for a list laid out like kEnumNames is the enumerator's
// value.
int ReadChoice(const Data& data, std::span<const std::string_view> names) {
  const std::string_view text = data.Text();
  for (size_t i = 0; i < names.size(); ++i) {
    // Empty names mark values without an enumerator. Unless skipped, they would match a text that
    // is empty or only hyphens.
    if (!names[i].empty() && SameWord(text, names[i])) return int(i);
  }
  std::string choices;
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format(" {}", name);
  }
  // Fail always throws, so the function needs no return here.
  data.Fail(fmt::format("\"{}\" is not one of:{}", text, choices));
}

}  // namespace nine
