/*
 * Launches, restarts and ends the game under test, and gets it out of its result screens. Start
 * opens an empty scene, writes level and hero into the record, and only then loads the mode, so
 * that the mode finds them there.
 */
#include "modes/support/mode_test.h"

#include "core/flow/scene_load_manager.h"
#include "playtest/adverts.h"
#include "playtest/shortcuts.h"

namespace nine {

using namespace playtest;
using testing::IsEmpty;

namespace {

// A reward may have opened over the result screen.
void Decline(Driver& driver) {
  for (const char* button : {"loseItBtn", "btnReplay", "btnReplayNewMode"}) {
    if (FindButton(button)) return driver.Tap(button);
  }
  driver.TapWayOut();
}

}  // namespace

void ModeTest::Launch(const playtest::Setup& setup) {
  // Reads the old game's errors before it is replaced; without this they would be lost.
  Quit();
  driver.emplace(setup);
}

void ModeTest::Quit() {
  if (!driver) return;
  EXPECT_THAT(driver->Errors(), IsEmpty());
  EXPECT_THAT(driver->Missing(), IsEmpty());
  driver.reset();
}

void ModeTest::Start(ModeGameType mode, const Attempt& attempt) {
  constexpr int kWellPastTheFirstWheel = 20;
  const bool hasItem = attempt.item != ItemGameType::None;

  Launch({.scene = "Empty", .seed = attempt.seed});
  GameData& record = GameData::I();
  record.SetLevel(mode, attempt.level);
  // With an item, level 3 gives a highest level of 20 and level 28 gives 28; without one, it is
  // the level itself.
  record.SetLevelMax(mode, std::max(attempt.level, hasItem ? kWellPastTheFirstWheel : 0));
  record.UnlockSkin(attempt.hero);
  record.SetSkinSelectedID(attempt.hero);
  LoadMode(*driver, mode);
  if (hasItem) WinItem(*driver, attempt.item);
}

void ModeTest::Revive() {
  driver->TapWhenReady("btnRevive");
  WatchAdvert(*driver);
  ASSERT_TRUE(driver->StepUntil([] { return !IsOpen(kLoseScreen); }, 2));
}

void ModeTest::LeaveResult() {
  constexpr int kTries = 60;
  // Turns false once that level is gone, even if another has been loaded since.
  const Ref<LevelManager> played = LevelManager::Current();
  // At half a second each, 60 tries allow 30 seconds.
  for (int tries = 0; tries < kTries && (played || SceneLoadManager::Instance().IsLoading()); ++tries) {
    if (played) Decline(*driver);
    SkipAdvert(*driver);
    driver->Step(0.5f);
  }
  ASSERT_FALSE(played) << "stuck on " << testing::PrintToString(OpenScreens());
}

int ModeTest::ResultScreens() {
  const auto isResult = [](const std::string& screen) {
    return screen == kWinScreen || screen == kLoseScreen;
  };
  return int(std::ranges::count_if(OpenScreens(), isResult));
}

}  // namespace nine
