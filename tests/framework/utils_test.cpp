/*
 * Checks the small helpers: text for numbers and durations, dates, JSON records, random picks and
 * the on-screen joystick. The text, date and record tests are plain functions of their input and
 * need no world. The random and joystick tests run in a WorldTest, and the joystick is driven by
 * fed pointer events rather than by calling it directly.
 */
#include "framework/utils/utils.h"

#include <set>

#include "engine/camera/view.h"
#include "engine/input/input.h"
#include "framework/register.h"
#include "framework/utils/json_record.h"
#include "framework/utils/single_joystick.h"
#include "framework/utils/string_format.h"
#include "support/world_test.h"

namespace nine {
namespace {

using namespace StringFormat;
using Utilities = WorldTest;

TEST(StringFormat, NumbersAndDurations) {
  // Numbers below a million keep all their digits. Larger ones are cut, not rounded, so 1,999,999
  // is still "1M".
  const std::pair<double, std::string> numbers[] = {
      {0, "0"},          {999'999, "999999"},   {1'000'000, "1M"},
      {1'999'999, "1M"}, {999'999'999, "999M"}, {2'147'483'647, "2B"}};
  for (const auto& [number, text] : numbers) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), text);

  // The largest unit is not wrapped: 3725 s is 62 minutes and 5 seconds, and 90,125 s is 25 hours.
  // FormatTime22 drops whole days instead: 90,125 - 86,400 = 3725, or 01:02:05.
  EXPECT_EQ(FormatTime("mm:ss", 3725), "62:05");
  EXPECT_EQ(FormatTime("hh:mm:ss", 90'125), "25:02:05");
  EXPECT_EQ(FormatTime22(90'125), "01:02:05");
  EXPECT_THROW(FormatTime("ss", 1), std::invalid_argument);

  float value = 7;
  EXPECT_EQ(FloatFromString("-1.5"), -1.5f);
  // A failed parse overwrites the 7 with 0, so a caller can't keep a default in the variable.
  EXPECT_FALSE(TryFloatFromString("1.5x", value));
  EXPECT_EQ(value, 0);
}

TEST(StringFormat, DatesParseOnlyInTheirExactForm) {
  const DateTime moment = *DateTime::Parse("2024-02-09T07:05:03");
  EXPECT_EQ(DateTimeToString(moment), "09-02-2024 07:05:03");
  EXPECT_EQ(StringToDateTime("09-02-2024 07:05:03"), moment);
  EXPECT_EQ(StringToDateTime("09-02-2024", DateTimeFormat::OnlyDate), DateTime::Parse("2024-02-09T00:00:00"));
  // Fails in turn for no text, a blank, a missing time, a day that February lacks, the year placed
  // first and the wrong separator.
  for (const char* bad :
       {"", " ", "09-02-2024", "30-02-2024 07:05:03", "2024-02-09 07:05:03", "09/02/2024 07:05:03"}) {
    EXPECT_FALSE(StringToDateTime(bad)) << bad;
  }
}

TEST(JsonRecord, ListsOfRecordsGoBothWays) {
  struct Game {
    void Describe(RecordFields& fields) { fields.Field("Name", name); }
    std::string name;
  };
  struct Feed {
    void Describe(RecordFields& fields) { fields.Field("Games", games); }
    std::vector<Game> games;
  } feed;
  // One Describe serves both directions. The unknown "Other" is ignored, and the 7, which is no
  // record, still takes a place in the list as a game without a name.
  ASSERT_TRUE(FromJson(R"({"Games": [{"Name": "a", "Other": 1}, 7, {"Name": "b"}]})", feed));
  EXPECT_EQ(ToJson(feed), R"({"Games":[{"Name":"a"},{"Name":""},{"Name":"b"}]})");
}

TEST_F(Utilities, ShuffleMovesEveryEntryAndGetRandomReachesEveryEntry) {
  std::set<int> picked;
  // With equal chances, 50 draws miss one of three values about once in 200 million runs.
  for (int round = 0; round < 50; ++round) {
    std::vector list = {0, 1, 2};
    APIExtention::Shuffle(list);
    // No entry may keep its place, which leaves just two possible orders for three entries.
    for (int i = 0; i < 3; ++i) EXPECT_NE(list[i], i);
    picked.insert(Utils::GetRandom({4, 5, 6}));
  }
  EXPECT_THAT(picked, testing::ElementsAre(4, 5, 6));
  EXPECT_EQ(Utils::GetRandom(std::vector<int>()), 0);
}

TEST_F(Utilities, TheJoystickTiltsAtMostFullyAndTellsItsListeners) {
  RegisterFramework(PerRun<Registry>());
  const Ref<SingleJoystick> stick = Make(R"({ "components": { "Canvas": {} }, "children": [
    { "components": { "Image": { "color": "#ffffff", "size": 300 }, "SingleJoystick": {} },
      "children": [{ "components": { "Image": { "color": "#ffffff", "size": 100 } } }] }] })")
                                        .GetBelow<SingleJoystick>();
  Vec2 heard;
  SingleJoystick::GetInputDirection().Connect(stick, [&](Vec2 input) { heard = input; });
  Step();
  const auto touch = [&](PointerAction action, float right) {
    // Feed only queues the event; BeginFrame has to take it up before Step lets the joystick
    // react.
    Input().Feed(PointerEvent{action, WindowSize() / 2.f + Vec2(right, 0)});
    Input().BeginFrame();
    Step();
  };
  touch(PointerAction::Down, 50);
  EXPECT_NEAR(stick->GetInput().x, 0.5f, 0.01f);
  // 50 to the right was half a tilt, so 400 would be four full ones; input stops at 1 and the knob
  // at 75, a quarter of the background's width.
  touch(PointerAction::Move, 400);
  EXPECT_NEAR(heard.x, 1, 0.01f);
  EXPECT_NEAR(stick->node->Child(0).LocalPosition().x, 75, 1);
  touch(PointerAction::Up, 400);
  EXPECT_EQ(heard, Vec2());

  Make(R"({ "components": { "Canvas": {} }, "children": [{ "components": { "SingleJoystick": {} } }] })");
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no joystick image")));
}

}  // namespace
}  // namespace nine
