/*
 * Checks that files, preferences and folder locks stay consistent when a write fails, text is
 * damaged or a holder goes away. The tests share a temporary folder and a file system that can be
 * told to fail at a chosen step. What reached the disk is judged by opening a second
 * PreferenceStore on the same path, since the first also answers from memory.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/preferences.h"
#include "support/faulty_files.h"

namespace nine::platform {
namespace {

struct Storage : testing::Test {
  TemporaryFolder folder;
  FaultyFiles files;
  // Built from folder, which must therefore stay declared above it.
  const std::string path = folder.PathOf("file");
};

TEST_F(Storage, AReplaceThatFailsAtAnyStepKeepsTheOldFileWhole) {
  for (const bool crash : {false, true}) {
    ASSERT_FALSE(FileSystem().Write(path, "the old text"));
    int step = 0;
    // Replace returns an error while the chosen step fails, so the loop tries step 0, 1, 2 and so
    // on until the number lies past its last step and the replacement succeeds.
    for (files.FailAt(step, crash); files.Replace(path, "the new text"); files.FailAt(++step, crash)) {
      EXPECT_EQ(files.Read(path), "the old text") << "step " << step;
    }
    EXPECT_FALSE(files.HasFailed()) << "a failure was reported as success";
    EXPECT_GE(step, 2);
    EXPECT_EQ(files.Read(path), "the new text");
  }
}

TEST_F(Storage, PreferencesKeepTheirValuesAndTypesAcrossRuns) {
  PreferenceStore before(files, path);
  before.SetInt("wins", -3);
  before.SetFloat("whole", 2);
  before.SetFloat("time", 0.1f);
  before.SetString("name", "Zoë \"9\"");

  const PreferenceStore after(files, path);
  EXPECT_EQ(after.GetInt("wins"), -3);
  EXPECT_EQ(after.GetFloat("whole"), 2);
  EXPECT_EQ(after.GetFloat("time"), 0.1f);
  EXPECT_EQ(after.GetString("name"), "Zoë \"9\"");
  EXPECT_EQ(after.GetInt("name", 7), 7);
}

TEST_F(Storage, MangledPreferencesReadAsTheirFallbacks) {
  // The last two texts are sound JSON, but 99999999999 does not fit an int and a list is no
  // number.
  for (const char* text : {"", "{\"a\": 1", "[1]", "\xff\xfe", R"({"a": 99999999999})", R"({"a": [1]})"}) {
    ASSERT_FALSE(files.Write(path, text));
    EXPECT_EQ(PreferenceStore(files, path).GetInt("a", 7), 7) << text;
  }
}

TEST_F(Storage, APreferenceThatCouldNotBeWrittenIsTriedAgain) {
  PreferenceStore preferences(files, path);
  files.FailAt(0);
  preferences.SetInt("wins", 1);
  EXPECT_EQ(preferences.GetInt("wins"), 1);
  // The value in memory is already 1, yet this call must write, because the first one failed to.
  preferences.SetInt("wins", 1);
  EXPECT_EQ(PreferenceStore(files, path).GetInt("wins"), 1);
}

TEST_F(Storage, PreferencesChangedTogetherAreWrittenOnceAsTheOutermostChangeEnds) {
  PreferenceStore preferences(files, path);
  const auto onDisk = [&](std::string_view key) { return PreferenceStore(files, path).GetInt(key); };
  preferences.Together([&] {
    preferences.SetInt("wins", 1);
    preferences.Together([&] { preferences.SetInt("days", 2); });
    // The inner change has ended but the outer has not, so nothing may be on disk yet.
    EXPECT_FALSE(files.Exists(path));
  });
  EXPECT_EQ(onDisk("wins"), 1);
  EXPECT_EQ(onDisk("days"), 2);

  EXPECT_THROW(preferences.Together([&] {
    preferences.SetInt("wins", 3);
    throw std::runtime_error("in the middle");
  }),
               std::runtime_error);
  EXPECT_EQ(onDisk("wins"), 3);
  // An exception must also end the change; if it still counted as open, the 4 below would be held
  // back from the disk.
  preferences.Together([] {});
  preferences.SetInt("days", 4);
  EXPECT_EQ(onDisk("days"), 4);
}

TEST_F(Storage, AFolderHasOneHolderAtATime) {
  const std::string saves = folder.PathOf("not/yet/made");
  {
    const FolderLock first(saves);
    EXPECT_THROW(FolderLock{saves}, std::runtime_error);
  }
  EXPECT_NO_THROW(FolderLock{saves});

  ASSERT_FALSE(files.Write(path, "a file where a folder should be"));
  EXPECT_THROW(FolderLock{path}, std::runtime_error);
}

}  // namespace
}  // namespace nine::platform
