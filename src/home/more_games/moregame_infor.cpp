/*
 * Turns spreadsheet text and JSON records into lists of games, and converts between a package id
 * and a store link. FromSheet cuts the text into lines and cells with Split and builds each game
 * with FromCells. The Describe methods name the JSON keys, used both to write the default lists
 * and to read the remote one, so renaming a key cuts off records already published.
 */
#include "home/more_games/moregame_infor.h"

#include <algorithm>
#include <cctype>

#include "framework/ads/api.h"
#include "framework/utils/json_record.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

// A reserved name, until the games have a store.
constexpr std::string_view kStorePrefix = "https://store.example/details?id=";

// Empty parts are kept: "a,,b" gives "a", "" and "b". Even empty text gives one empty part, so
// front() is valid on any result.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char letter : text)
    letter == separator ? void(parts.emplace_back()) : parts.back().push_back(letter);
  return parts;
}

MoregameInfor FromCells(const std::vector<std::string>& cells) {
  // The sheet puts the link in column 1 and the icon in column 2, the reverse of the fields'
  // order. A short row leaves the missing fields empty.
  MoregameInfor game{.gameName = cells.front(),
                     .iconLink = EntryOr(cells, 2),
                     .gameLink = EntryOr(cells, 1),
                     .fullLink = EntryOr(cells, 4)};
  // Looks anywhere in the link, so one with a query after ".png" is left alone.
  if (game.iconLink.find(".png") == std::string::npos) game.iconLink += ".png";
  const auto lower = [](unsigned char letter) { return char(std::tolower(letter)); };
  // Ignores case, so "TRUE" counts as well. The letter is taken as unsigned because tolower is
  // undefined for negative values.
  game.feature = std::ranges::equal(EntryOr(cells, 3), std::string_view("true"), {}, lower);
  return game;
}

}  // namespace

void MoregameInfor::Describe(RecordFields& fields) {
  fields.Field("GameName", gameName);
  fields.Field("IconLink", iconLink);
  fields.Field("GameLink", gameLink);
  fields.Field("FullLink", fullLink);
  fields.Field("FullPortraitLink", fullPortraitLink);
  fields.Field("AttributionLink", attributionLink);
  fields.Field("Portrait", portrait);
  fields.Field("Feature", feature);
}

void MoregameInfors::Describe(RecordFields& fields) { fields.Field("Moregames", moregames); }

MoregameInfors MoregameInfors::FromSheet(std::string_view csv) {
  const std::vector<std::string> lines = Split(APIExtention::CorrectString(std::string(csv)), '\n');
  MoregameInfors list;
  for (size_t line = 0; line < lines.size(); ++line) {
    const std::vector<std::string> cells = Split(lines[line], ',');
    // Also ends the list at the empty line that a final line break leaves. The test covers the
    // header too, so a header with an empty first cell gives an empty list.
    if (cells.front().empty()) break;
    if (line > 0) list.moregames.push_back(FromCells(cells));
  }
  return list;
}

std::string GetPackage(std::string_view gameLink) {
  // Only a link that starts with the prefix is cut; a bare package id comes back unchanged.
  if (!API::IsIOS() && gameLink.starts_with(kStorePrefix)) gameLink.remove_prefix(kStorePrefix.size());
  return std::string(gameLink);
}

std::string StorePage(std::string_view gameLink) {
  // Only on Android does a link without "://" count as a package id and gain the prefix. Elsewhere
  // the text is returned as it is.
  const bool isPackage = API::IsAndroid() && gameLink.find("://") == std::string_view::npos;
  return std::string(isPackage ? kStorePrefix : "").append(gameLink);
}

}  // namespace nine
