/*
 * Plays the tsunami scene, in which a column of runners jumps floats and pushes obstacles until a
 * victory or a loss is heard. The fixture launches the scene anew for each test, and the end of a
 * run is recognised by its sound.
 */
#include "modes/rope_and_run/tsunami/item_base.h"
#include "modes/rope_and_run/tsunami/mode_tsunami_controller.h"
#include "modes/support/mode_test.h"

namespace nine {
namespace {

class TsunamiTest : public ModeTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Tsunami"});
    driver->Step(0.5f);
  }

  static ModeTsunamiController& Column() { return ModeTsunamiController::Instance(); }
  static float HeightOf(int place) { return Column().ListPlayerRun().at(size_t(place))->node->Position().y; }
  void Press(float seconds) { driver->Press(Key::Space, seconds); }
  bool IsOver() const { return TimesHeard("Victory") + TimesHeard("Lose") > 0; }

  static bool FloatIsJustAhead() {
    return std::ranges::any_of(World::Current().Scene().FindBelow("Course")->Children(), [](Ref<Node> thing) {
      // A float counts only between 1 and 2 ahead of the first runner, which is where the winning
      // test begins its jump.
      const float ahead = thing->Position().x - Column().PosXPlayerFirst();
      return thing->name == "float" && ahead > 1 && ahead < 2;
    });
  }
};

TEST_F(TsunamiTest, AHeldJumpFloatsAReleasedOneDropsAndFollowersJumpEveryTime) {
  for (int jump = 0; jump < 2; ++jump) {
    driver->Down({640, 400});
    driver->Step(0.9f);
    EXPECT_GT(HeightOf(0), 0.9f);
    EXPECT_GT(HeightOf(1), 0.9f) << "jump " << jump;
    driver->Up();
    // Half a second after the release the leader is down while the next runner is still in the
    // air, since it jumps later.
    driver->Step(0.5f);
    EXPECT_LT(HeightOf(0), 0.1f);
    EXPECT_GT(HeightOf(1), 0.1f);
    driver->Step(jump == 0 ? 0.6f : 0);
  }
}

TEST_F(TsunamiTest, AnObstacleCountsOnlyThoseWhoPushAtOnce) {
  ItemBase& castle = *World::Current().Scene().GetBelow<ItemBase>();
  castle.AddPeopleTarget();
  castle.RemovePeopleTarget();
  // A running total of arrivals would read 2 here; one has left in between, so 1 of 2 is expected.
  castle.AddPeopleTarget();
  EXPECT_EQ(castle.node->GetBelow<WorldText>()->Text(), "1/2");
  EXPECT_FALSE(castle.IsFull());
  castle.AddPeopleTarget();
  EXPECT_TRUE(castle.IsFull());
}

TEST_F(TsunamiTest, IsWonByJumpingTheFloatsAndPushingTheRest) {
  Press(0.1f);
  while (driver->StepUntil([&] { return FloatIsJustAhead() || IsOver(); }, 15) && !IsOver()) Press(1.2f);
  EXPECT_EQ(TimesHeard("Victory"), 1);
  EXPECT_EQ(TimesHeard("Bomb"), 3);
  // After the win the column must be back in its starting order, 1.2 apart: place 4 belongs 4.8
  // behind the start, within 0.06.
  for (int place = 0; place < 5; ++place)
    EXPECT_NEAR(Column().ListPlayerRun()[size_t(place)]->node->Position().x,
                Column().PosXStart() - 1.2f * float(place), 0.06f);
}

TEST_F(TsunamiTest, IsLostWithoutJumping) {
  Press(0.1f);
  driver->StepUntil([&] { return IsOver(); }, 20);
  EXPECT_EQ(TimesHeard("Lose"), 1);
}

}  // namespace
}  // namespace nine
