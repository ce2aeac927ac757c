// The fixture for a mode's tests: the whole game, with nothing drawn. Any error logged, and any sound, move
// or picture found missing, fails the test.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/data/game_data.h"
#include "core/level/level_manager.h"
#include "playtest/driver.h"
#include "playtest/pilot.h"
#include "playtest/sight.h"

namespace nine {

struct Attempt {
  int level = 0;
  int hero = 0;
  ItemGameType item = ItemGameType::None;  // Won on the wheel before play.
  uint64_t seed = 1;
};

class ModeTest : public testing::Test {
 protected:
  void TearDown() override { Quit(); }

  // Each starts the game afresh, and may be called again.
  void Launch(const playtest::Setup& setup = {});
  void Start(ModeGameType mode, const Attempt& attempt = {});

  // Takes the lose screen's offer and watches the video.
  void Revive();
  // Declines whatever the win or lose screen offers, and waits for the scene to load again.
  void LeaveResult();

  // How many of the win and lose screens are open.
  static int ResultScreens();
  int TimesHeard(std::string_view sound) const { return int(std::ranges::count(driver->Sounds(), sound)); }

  std::optional<playtest::Driver> driver;

 private:
  void Quit();
};

}  // namespace nine
