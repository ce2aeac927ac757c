/*
 * Walks a figure into the rooms of a building and checks what opening a door costs. The first test
 * launches twice on one data folder, so the second launch shows which doors were saved as open.
 */
#include "core/characters/character_animation_controller.h"
#include "modes/support/mode_test.h"
#include "platform/folders.h"

namespace nine {
namespace {

using namespace playtest;

class BuildingTest : public ModeTest {
 protected:
  static Node& Named(std::string_view name) { return *World::Current().Scene().FindBelow(name); }

  void WalkInto(std::string_view room) {
    // Stands the figure under the room by its x, then holds Up for a second; whether it got in
    // shows in its height, which is above 0 inside.
    Named("Player").SetPosition({Named(room).Position().x, -2.5f});
    driver->Press(Key::Up, 1);
    driver->Step(0.3f);
  }
  static bool IsInARoom() { return Named("Player").Position().y > 0; }
  static bool IsAsking() { return FindButton("freeBtn").has_value(); }

  platform::TemporaryFolder folder;
};

TEST_F(BuildingTest, ADoorOpensForTenDiamondsOrForFreeAndStaysOpen) {
  const playtest::Setup setup{.scene = "Building", .dataFolder = folder.Path()};
  Launch(setup);
  GameData::I().SetDiamond(9);
  WalkInto("Kitchen");
  driver->Tap("payBtn");
  EXPECT_FALSE(IsInARoom());
  EXPECT_TRUE(IsAsking());
  driver->Press(Key::Down, 0.5f);
  EXPECT_FALSE(IsAsking());

  GameData::I().SetDiamond(10);
  WalkInto("Kitchen");
  driver->Tap("payBtn");
  WalkInto("Bedroom");
  driver->Tap("freeBtn");
  EXPECT_EQ(GameData::I().Diamond(), 0);

  Launch(setup);
  // Kitchen was paid for, Bedroom was free and Playroom was never opened, so just the last keeps
  // the figure out.
  for (const std::string_view room : {"Kitchen", "Bedroom", "Playroom"}) {
    WalkInto(room);
    EXPECT_EQ(IsInARoom(), room != "Playroom") << room;
  }
}

TEST_F(BuildingTest, TheFigureKeepsItsFacingAndOneIdleWhileItRests) {
  Launch({.scene = "Building"});
  driver->Press(Key::Left, 0.3f);
  driver->Step(0.1f);
  const auto figure = Named("Player").Get<CharacterAnimationController>();
  const TrackEntry idle = figure->characterSkeleton->Current();
  driver->Step(1);
  EXPECT_TRUE(idle);
  EXPECT_THAT(CharacterState::Idle, testing::Contains(figure->CurrentAnimationState()));
  EXPECT_LT(Named("Player").Scale().x, 0);
}

}  // namespace
}  // namespace nine
