/*
 * Finds the way to the hub by looking at what is on the screen and acting on it once per turn.
 * GoToHub first skips an advert, then tries the buttons that lead home, the general way out, the
 * settings and at last the pilot, through FlyFor. What it learns is read afresh each turn, and
 * only the try at the settings is remembered. Seeds takes its numbers from the environment.
 */
#include "whole_game/whole_game.h"

#include <cstdlib>
#include <numeric>

#include "core/flow/global_ui_info.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/level_manager.h"
#include "framework/ui/canvas_manager.h"
#include "playtest/adverts.h"

namespace nine {

using namespace playtest;

namespace {

uint64_t NumberFromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  return text ? std::stoull(text) : 1;
}

bool TapIfThere(Driver& driver, std::string_view button) {
  const std::optional<Vec2> pixel = FindButton(button);
  if (pixel) driver.TapAt(*pixel);
  return pixel.has_value();
}

bool TapTowardsHub(Driver& driver) {
  constexpr std::array kButtons{"homeButton", "loseItBtn", "btnReplay", "btnReplayNewMode",
                                "selectModePopup"};
  // Stops at the first button found, so the order of the list is the order of preference and one
  // turn taps at most one.
  return std::ranges::any_of(kButtons, [&](const char* button) { return TapIfThere(driver, button); });
}

bool IsOnHub() { return IsHubOpen() && !SceneLoadManager::Instance().IsLoading(); }

bool IsLevelWaiting() {
  // There may be no level at all, hence the test of the reference before its use.
  const Ref<LevelManager> level = LevelManager::Current();
  return level && !level->IsDecided() && !CanvasManager::IsPopupShown() &&
         !SceneLoadManager::Instance().IsLoading();
}

}  // namespace

std::vector<uint64_t> Seeds() {
  std::vector<uint64_t> seeds(NumberFromEnvironment("NINE_SOAK_SEEDS"));
  std::iota(seeds.begin(), seeds.end(), NumberFromEnvironment("NINE_SOAK_FIRST_SEED"));
  return seeds;
}

bool IsHubOpen() { return IsOpen(GlobalUIInfo::SelectModePopup); }

void GoToHub(Driver& driver) {
  constexpr int kMostTurns = 150;
  constexpr float kLongestLevel = 400;
  bool hasTriedSettings = false;
  for (int turn = 0; turn < kMostTurns; ++turn, driver.Step(0.5f)) {
    SkipAdvert(driver);
    if (IsOnHub()) {
      driver.Step(1);  // It may be on its way out.
      if (IsOnHub()) return driver.Hub();
    } else if (TapTowardsHub(driver)) {
      hasTriedSettings = false;
    } else if (!IsLevelWaiting()) {
      driver.TapWayOut();
    } else if (!std::exchange(hasTriedSettings, true)) {
      TapIfThere(driver, "settingBtn");
    } else if (!FlyFor(driver, kLongestLevel) && IsLevelWaiting()) {
      break;
    }
  }
  throw Failure("no way to the hub from {}, with {} open", World::Current().SceneName(),
                testing::PrintToString(OpenScreens()));
}

std::optional<Outcome> FlyFor(Driver& driver, float seconds) {
  try {
    return Fly(driver, {.seconds = seconds});
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace nine
