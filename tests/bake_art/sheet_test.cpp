/*
 * Writes small SVG sheets to a temporary folder, then reads and bakes them. One test feeds in
 * broken sheets and looks for the place of the fault in the message; the other follows borrowed
 * shapes from sheet to sheet and checks that a change in the last one reaches the baked atlas.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "bake/art/atlas.h"
#include "platform/folders.h"

namespace nine::bake {
namespace {

class Sheets : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& body) const {
    const std::string file = folder.Path() + "/" + name;
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg'>\n" << body << "</svg>";
    return file;
  }

  platform::TemporaryFolder folder;
};

TEST_F(Sheets, AFaultSaysWhereItIs) {
  // The slices of 6 and 6 need 12, but a circle of radius 5 is only 10 across.
  const std::pair<const char*, const char*> cases[] = {
      {"<g id='cap'><rect></g>", "line 2"},
      {"<g id='cap'/><g id='cap'/>", "\"cap\" is used twice"},
      {"<g id='cap'/>", "\"cap\": it draws nothing"},
      {"<g id='cap'><use href='#brim'/></g>", "\"cap\": sheet.svg has no id \"brim\""},
      {"<g id='cap'><use href='_hats.svg#brim'/></g>", "\"cap\": cannot read"},
      {"<g id='cap'><circle r='5' fill='url(#felt)'/></g>", "\"cap\": sheet.svg has no id \"felt\""},
      {"<g id='cap' data-box='0 0 ten 10'/>", "\"cap\": data-box takes four numbers"},
      {"<g id='cap' data-slice='6 0 6 0'><circle r='5'/></g>", "\"cap\": data-slice does not fit"},
      {"<g id='cap' data-box='0 0 99999 9'/>", "too large"},
  };
  for (const auto& [body, message] : cases) {
    const std::string file = Write("sheet.svg", body);
    // Reads and bakes in one call, so a fault may come from either step.
    EXPECT_THAT([&] { BakeAtlas(ReadSheet(file)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
  }
}

// The build's dependencies and the cache's key both rest on this.
TEST_F(Sheets, TakeInWhatTheirLendersBorrowEvenInACircle) {
  const std::string sheet =
      Write("sheet.svg", "<g id='cap'><use href='_hats.svg#hat'/></g><circle id='pin' r='1'/>");
  const std::string hats =
      Write("_hats.svg", "<g id='hat'><use href='_felt.svg#felt'/><use href='sheet.svg#pin'/></g>");
  const std::string felt = Write("_felt.svg", "<circle id='felt' r='5'/>");
  const Sheet before = ReadSheet(sheet);
  // The order counts, and the sheet is listed once although _hats.svg borrows the pin back from
  // it.
  EXPECT_THAT(before.sources, testing::ElementsAre(sheet, hats, felt));

  Write("_felt.svg", "<circle id='felt' r='6'/>");
  // `before` is baked after the file has changed and must still give the old picture, so a sheet
  // has to hold what it read.
  EXPECT_NE(BakeAtlas(ReadSheet(sheet)), BakeAtlas(before));
}

}  // namespace
}  // namespace nine::bake
