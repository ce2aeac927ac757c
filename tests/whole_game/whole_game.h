// What the tests of the whole game share: how long they run, and a player who finds the way home.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "core/data/game_data.h"
#include "playtest/driver.h"
#include "playtest/pilot.h"
#include "playtest/sight.h"

namespace nine {

// One seed, or as many as NINE_SOAK_SEEDS says. They count up from NINE_SOAK_FIRST_SEED, or from 1.
std::vector<uint64_t> Seeds();

// The game, which must log no error and find nothing missing.
struct SoundGame {
  explicit SoundGame(const playtest::Setup& setup) : driver(setup) {}
  ~SoundGame() {
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    EXPECT_THAT(driver.Missing(), testing::IsEmpty());
  }

  playtest::Driver driver;
};

bool IsHubOpen();

// From anywhere, by taps alone: declines every offer, and plays out a level that may not be left. Throws a
// Failure if there is no way.
void GoToHub(playtest::Driver& driver);

// Lets the pilot play to win. Nothing if the time runs out first.
std::optional<playtest::Outcome> FlyFor(playtest::Driver& driver, float seconds);

template <class List>
auto AnyOf(const List& list, Generator& dice) {
  return list[size_t(dice.Range(0, int(std::size(list))))];
}

}  // namespace nine
