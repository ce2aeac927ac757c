/*
 * Round-trips a picture through a PNG file, then checks the decoder's limit and its refusal of
 * damaged or foreign bytes.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/folders.h"

namespace nine::platform {
namespace {

TEST(Image, DecodesWithinItsLimitAndRefusesTheRest) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/picture.png";
  ASSERT_TRUE(SavePng(Image({30, 20}, {200, 100, 0, 128}), file));
  const std::string png = ReadFile(file).value();

  // The limit counts pixels: 30 x 20 is 600, so 600 just fits and 599 does not.
  const std::optional<Image> image = DecodeImage(png, 600);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size, Size(30, 20));
  // Decoded colour is scaled by alpha: 200 x 128 / 255 is about 100, and 100 becomes 50.
  EXPECT_EQ(image->At(29, 19), (Pixel{100, 50, 0, 128}));

  EXPECT_FALSE(DecodeImage(png, 599));
  EXPECT_FALSE(DecodeImage(png.substr(0, png.size() / 2), 600));
  EXPECT_FALSE(DecodeImage("<html>Not found</html>", 600));
}

}  // namespace
}  // namespace nine::platform
