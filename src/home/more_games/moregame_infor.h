// The list of our other games, and the addresses of their store pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nine {

class RecordFields;

struct MoregameInfor {
  void Describe(RecordFields& fields);

  std::string gameName;
  std::string iconLink;
  std::string gameLink;  // Its store page, or just its package id.
  std::string fullLink;  // The full-screen picture.
  std::string fullPortraitLink;
  std::string attributionLink;  // If given, the card opens this in place of the store page.
  bool portrait = false;
  bool feature = false;
};

struct MoregameInfors {
  void Describe(RecordFields& fields);

  // From a spreadsheet's CSV export: a header, then name, link, icon, featured and picture, up to the first
  // line without a name.
  static MoregameInfors FromSheet(std::string_view csv);

  std::vector<MoregameInfor> moregames;
};

std::string GetPackage(std::string_view gameLink);
std::string StorePage(std::string_view gameLink);

}  // namespace nine
