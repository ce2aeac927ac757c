/*
 * Furnishes the decoration room by tapping plots and buy buttons, then checks coins, visible
 * decorations and sounds. Names tie it together: the decoration "Guard" has the plot button
 * "GuardPlot" and the purchase button "buyGuard". Other tests restart the game on the same folder,
 * read the states saved during a purchase, and follow the walking figure for four minutes.
 */
#include <set>

#include "backup.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "framework/ui/canvas_manager.h"
#include "hub_game.h"

namespace nine {
namespace {

using playtest::FindButton;

const std::array<std::string, 7> kDecorations{"Guard", "Wheel", "Piggy", "Chair", "Carpet", "Swing", "Slide"};

Node& InRoom(const std::string& name) {
  // Requires the room to be open, since the result of the lookup is dereferenced unchecked.
  return *CanvasManager::IsSpecificUIShown(GlobalUIInfo::DecorPopup)->node->FindBelow(name);
}

TEST(DecorRoom, IsFurnishedAndStillSoAfterARestart) {
  const platform::TemporaryFolder folder;
  {
    HubGame run({.dataFolder = folder.Path()});
    // Exactly the price of all seven together, so the balance must end at zero.
    run.Record().SetCoin(11'000);
    run.Tap("decorButton");
    for (const std::string& name : kDecorations) {
      EXPECT_FALSE(InRoom(name).IsActive()) << name;
      run.Tap(name + "Plot");
      run.Tap("buy" + name);
      EXPECT_TRUE(InRoom(name).IsActive()) << name;
    }
    EXPECT_EQ(run.Record().Coin(), 0);
    EXPECT_EQ(std::ranges::count(run.game.Sounds(), "Boom"), 7);
    EXPECT_TRUE(run.Shows("Your playground is complete!"));
  }
  // The first game went out of scope above, so this one knows only what reached the folder.
  // Decorations already owned must show up without their purchase sound.
  HubGame run({.dataFolder = folder.Path()});
  run.Tap("decorButton");
  for (const std::string& name : kDecorations) {
    EXPECT_TRUE(InRoom(name).IsActive()) << name;
    EXPECT_FALSE(FindButton(name + "Plot")) << name;
  }
  EXPECT_THAT(run.game.Sounds(), testing::Not(testing::Contains("Boom")));
}

TEST(DecorRoom, ChargesOnlyForWhatItDelivers) {
  HubGame run;
  run.Record().SetCoin(500);
  run.Tap("decorButton");
  run.Tap("SlidePlot");
  run.Tap("buySlide");
  EXPECT_TRUE(playtest::IsOpen(GlobalUIInfo::NotEnoughCoinPopup));
  run.game.TapWayOut();
  run.game.Step(1);

  // Clicks are emitted directly, past any check that the button can be tapped. The first Guard
  // takes 500 down to 400, the second must cost nothing, and 400 is too little for the Wheel.
  for (const char* name : {"buyGuard", "buyGuard", "buyWheel"}) {
    World::Current().Scene().FindBelow(name)->Get<Button>()->clicked.Emit();
  }
  EXPECT_EQ(run.Record().Coin(), 400);
  EXPECT_TRUE(InRoom("Guard").IsActive());
  EXPECT_FALSE(InRoom("Wheel").IsActive() || InRoom("Slide").IsActive());
}

TEST(DecorRoom, IsNeverSavedChargedWithoutTheDecoration) {
  SavedStates disk;
  HubGame run({.files = &disk});
  run.Record().SetCoin(500);
  run.Tap("decorButton");
  run.Tap("GuardPlot");
  // Forgets earlier saves, so the check below needs at least one state written by the purchase
  // itself.
  disk.Forget();
  run.Tap("buyGuard");
  disk.ExpectBothOrNeither([](const GameDataSave& state) { return state.coin == 400; },
                           [](const GameDataSave& state) { return state.listDecorItemUnlock.at(0) == 1; });
}

TEST(DecorRoom, TheFigureWalksInFrontAndBehindWithoutJumping) {
  HubGame run;
  run.Tap("decorButton");
  const Node& figure = InRoom("figure");
  std::set<std::string> sides;
  for (int second = 0; second < 240; ++second) {
    const Vec2 before = figure.Position();
    run.game.Step(1);
    // The figure changes parent when it passes between back and front. A position lost in that
    // change would show as a leap of more than a second's walk.
    ASSERT_LT(Length(figure.Position() - before), 105);
    sides.insert(figure.Parent()->name);
  }
  EXPECT_THAT(sides, testing::IsSupersetOf({"backPos", "frontPos"}));
}

}  // namespace
}  // namespace nine
