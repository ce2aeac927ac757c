/*
 * Opens a mode's scene directly and awards a chosen item without spinning the wheel. Both drive
 * the running game through the Driver, stepping it until their effect can be seen, and throw a
 * Failure if the scene does not open or the wheel is not offered in time.
 */
#include "playtest/shortcuts.h"

#include "core/data/game_config.h"
#include "core/flow/global_ui_info.h"
#include "core/level/level_manager.h"
#include "core/level/mode_table.h"
#include "engine/camera/view.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace nine::playtest {
namespace {

constexpr float kLongestWalkIn = 15;
constexpr float kItemFlight = 1.1f;

// Dalgona Candy's wheel comes only once a tin is open. One tap starts the level and the next picks the middle
// tin.
void PickATin(Driver& driver) {
  for (int tap = 0; tap < 2; ++tap) driver.TapAt(WindowSize() / 2.f);
}

}  // namespace

void LoadMode(Driver& driver, ModeGameType mode) {
  const std::string scene(InfoOf(mode).scene);
  // Comes before the load, because clearing afterwards would also drop any listener that the new
  // scene adds as it opens.
  ClearAllListener();
  GameConfig::SetIsShowSelectLevelPopup(false);
  if (!World::Current().LoadSceneNow(scene)) throw Failure("the scene \"{}\" did not open", scene);
  driver.Frame();
}

void WinItem(Driver& driver, ItemGameType item) {
  if (LevelManager::Current()->Mode() == ModeGameType::DalgonaCandy) PickATin(driver);
  const auto wheelIsOpen = [] { return IsOpen(GlobalUIInfo::SpinItemGamePopup); };
  // Either sight ends the wait: the wheel may open by itself, or only its button may appear. The
  // button is then tapped only if the wheel is still shut.
  if (!driver.StepUntil([&] { return wheelIsOpen() || FindButton("openSpinSkillButton"); }, kLongestWalkIn))
    throw Failure("the item wheel was not offered");
  if (!wheelIsOpen()) driver.Tap("openSpinSkillButton");

  LevelManager::Current()->SpinItemGameCompleted(item);
  CanvasManager::Pop(GlobalUIInfo::SpinItemGamePopup);
  driver.Step(kItemFlight);
}

}  // namespace nine::playtest
