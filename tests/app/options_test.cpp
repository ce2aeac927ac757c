/*
 * Pins down what the parser returns: nothing when the game should go on with the options it filled
 * in, 2 for a mistake, and 0 for help or version.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace nine {
namespace {

std::optional<int> Parse(std::vector<const char*> words, Options& options) {
  // The first word of a command line is the program's own name, so the words under test start at
  // the second.
  words.insert(words.begin(), "playground-nine");
  return ParseOptions(int(words.size()), words.data(), options);
}

TEST(CommandLine, SetsEveryOption) {
  Options options;
  EXPECT_EQ(
      Parse({"--data-dir", "my saves", "--scene", "Gallery", "--size", "800x600", "--offline"}, options),
      std::nullopt);
  EXPECT_EQ(options.dataFolder, "my saves");
  EXPECT_EQ(options.scene, "Gallery");
  EXPECT_EQ(options.size, Size(800, 600));
  EXPECT_TRUE(options.offline);
}

TEST(CommandLine, AMistakeGivesTheUsageAndExitCodeTwo) {
  // Each word is wrong by itself; "--scene", for one, lacks its value.
  for (const char* word :
       {"--fast", "stray", "--scene", "--size=800", "--size=0x0", "--size=800x600x2", "--size=99999x600"}) {
    Options options;
    // Started anew for each word, because reading the captured text ends the capture.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Parse({word}, options), 2) << word;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Usage"), std::string::npos) << word;
  }
}

TEST(CommandLine, HelpAndVersionExitCleanly) {
  Options options;
  EXPECT_EQ(Parse({"--help"}, options), 0);
  EXPECT_EQ(Parse({"--version"}, options), 0);
}

}  // namespace
}  // namespace nine
