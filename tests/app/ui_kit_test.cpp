#include <gmock/gmock.h>

#include "playtest/driver.h"

namespace nine::playtest {
namespace {

// A sprite renamed in the art would otherwise leave a silent hole in every screen.
TEST(UiKit, EveryPrefabLoadsAndDraws) {
  Driver driver({.scene = "Widgets", .size = {640, 360}});
  driver.Step(1);
  driver.Picture();
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace nine::playtest
