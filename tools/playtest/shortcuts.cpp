#include "playtest/shortcuts.h"

#include "core/data/game_config.h"
#include "core/flow/global_ui_info.h"
#include "core/level/level_manager.h"
#include "core/level/mode_table.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace nine::playtest {
namespace {

constexpr float kLongestWalkIn = 15;
constexpr float kItemFlight = 1.1f;

}  // namespace

void LoadMode(Driver& driver, ModeGameType mode) {
  const std::string scene(InfoOf(mode).scene);
  ClearAllListener();
  GameConfig::SetIsShowSelectLevelPopup(false);
  if (!World::Current().LoadSceneNow(scene)) throw Failure("the scene \"{}\" did not open", scene);
  driver.Frame();
}

void WinItem(Driver& driver, ItemGameType item) {
  const auto wheelIsOpen = [] { return IsOpen(GlobalUIInfo::SpinItemGamePopup); };
  if (!driver.StepUntil([&] { return wheelIsOpen() || FindButton("openSpinSkillButton"); }, kLongestWalkIn))
    throw Failure("the item wheel was not offered");
  if (!wheelIsOpen()) driver.Tap("openSpinSkillButton");

  LevelManager::Current()->SpinItemGameCompleted(item);
  CanvasManager::Pop(GlobalUIInfo::SpinItemGamePopup);
  driver.Step(kItemFlight);
}

}  // namespace nine::playtest
