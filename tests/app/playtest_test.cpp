/*
 * Plays the game through the playtest tools and checks what they answer. The fixture tests send
 * lines of text to a console over a driver and read JSON back: "ok" for a command carried out,
 * "error" for one refused, or the whole picture from "state". The later tests make drivers of
 * their own, one at a time, to compare runs by seed and to open a data folder twice.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "playtest/console.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"

namespace nine::playtest {
namespace {

using nlohmann::json;
using namespace testing;

struct Playtest : Test {
  json Say(std::string_view line) { return json::parse(console.Run(line).value()); }

  Driver driver{{.scene = "Gallery"}};
  // Takes the driver, so it has to be declared after it: members are built in this order.
  Console console{driver};
};

TEST_F(Playtest, StateTellsWhatCommandsHaveDone) {
  for (const char* line :
       {"step 1", "tap lastBtn", "tap field", "type Zip 9", "key Backspace", "set Coin 250"}) {
    EXPECT_EQ(Say(line), json({{"ok", true}})) << line;
  }
  // Kept in a variable, because asking for the state also empties its list of sounds, as the
  // second request below shows.
  const json state = Say("state");
  EXPECT_EQ(state["scene"], "Gallery");
  // "Zip 9" less its last character is "Zip ", so the space inside the typed text has to survive
  // too.
  EXPECT_THAT(state["texts"], Contains("Zip "));
  EXPECT_EQ(state["record"]["Coin"], 250);
  EXPECT_THAT(state["sounds"], Contains("button"));
  EXPECT_THAT(state["buttons"].dump(), AllOf(HasSubstr("lastBtn"), Not(HasSubstr("firstBtn"))));
  EXPECT_THAT(state["errors"], IsEmpty());
  EXPECT_THAT(state["missing"], IsEmpty());

  EXPECT_THAT(Say("state")["sounds"], IsEmpty());
  EXPECT_TRUE(console.AllSucceeded());
}

TEST_F(Playtest, ACommandThatCannotBeDoneSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"fly", "no command"},
      {"step", "seconds"},
      {"step nan", "seconds"},
      {"step 1,5", "seconds"},
      {"focus on now", "now"},
      {"step 500 twice", "twice"},
      {"key Meta", "no key"},
      {"resize 0x0", "size"},
      {"tap nothing", "no such"},
      {"tap hiddenBtn", "hidden"},
      {"tap lockedBtn", "disabled"},
      {"set Gold 1", "no field"},
      {"set Coin \"many\"", "takes a value"},
      {"set Coin 99999999999", "takes a value"},
      {"shot /no/such/folder.png", "could not be written"},
  };
  for (const auto& [line, reason] : cases) {
    // A command that succeeds has no "error", so the fallback text stands in, matches none of the
    // reasons and fails the case.
    EXPECT_THAT(Say(line).value("error", "it succeeded"), HasSubstr(reason)) << line;
  }
  EXPECT_FALSE(console.AllSucceeded());
  // "step 500 twice" begins with a good number, so the whole line must be checked before time
  // moves.
  EXPECT_LT(Say("state")["time"], 500) << "a refused command ran";
}

TEST_F(Playtest, PicturesFollowTheWindowSize) {
  for (const Size& size : {Size(640, 360), Size(500, 400)}) {
    driver.Resize(size);
    const platform::Image picture = driver.Picture();
    // Stops here on a wrong size, since the points read next are worked out from it: for 360 high,
    // rows 2 and 358.
    ASSERT_EQ(picture.size, size);
    EXPECT_NE(picture.At(2, 2), picture.At(2, size.y - 2)) << "the sky and the ground look alike";
  }
}

TEST(Replay, TheSameSeedGivesTheSameRunWithOrWithoutDrawing) {
  const auto play = [](uint64_t seed, bool drawing) {
    Driver driver({.scene = "Gallery", .seed = seed, .size = {640, 360}});
    std::vector<std::string> story;
    for (int round = 0; round < 8; ++round) {
      Monkey(driver, 10);
      if (drawing) driver.Picture();
      // An outline is kept after every round, so runs that part and come together again still
      // differ.
      std::ranges::copy(Outline(), std::back_inserter(story));
    }
    EXPECT_THAT(driver.Errors(), IsEmpty());
    // The next random number shows a draw too many or too few, even where it has not yet changed
    // the story.
    return std::tuple(story, driver.Sounds(), Random().Next());
  };
  const auto first = play(7, false);
  EXPECT_EQ(play(7, true), first);
  // Without this, a seed that had no effect would pass the check above.
  EXPECT_NE(std::get<0>(play(8, false)), std::get<0>(first));
}

TEST(Restart, TheDataFolderOutlivesTheRunAndHasOneUserAtATime) {
  const platform::TemporaryFolder folder;
  const playtest::Setup setup{.scene = "", .dataFolder = folder.Path()};
  {
    Driver driver(setup);
    Console(driver).Run("set Diamond 12");
    Preferences().SetInt("WinCount", 3);
    EXPECT_THROW(platform::FolderLock{folder.Path()}, std::runtime_error);
  }
  Driver driver(setup);
  EXPECT_THAT(Console(driver).Run("state").value(), HasSubstr(R"("Diamond":12)"));
  EXPECT_EQ(Preferences().GetInt("WinCount"), 3);
}

}  // namespace
}  // namespace nine::playtest
