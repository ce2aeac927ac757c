/*
 * Checks the events that reach the analytics journal: play time by minute, the form and size of
 * the file, and the pair sent by a screen and its button. Where the exact list of events matters,
 * those of the startup are first thrown away with TakeEvents.
 */
#include "engine/ui/button.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/analytics/tracking_manager.h"
#include "game_run.h"

namespace nine {
namespace {

using namespace testing;

TEST(Analytics, PlayTimeIsReportedThroughTheFirstMinuteAndThenAtEachNewOne) {
  TestFolder folder;
  // The total grows to 40, 70 and 90 seconds. Minute 0 is reported, 70 reaches minute 1, and 90 is
  // still in minute 1, so the last period sends nothing.
  const std::pair<float, std::vector<std::string>> periods[] = {
      {40, {"time_play_mode tug_timeplay=0"}}, {30, {"time_play_mode tug_timeplay=1"}}, {20, {}}};
  for (const auto& [seconds, expected] : periods) {
    GameRun run(folder);  // The total outlasts a restart.
    run.StartServices();
    GameData::I().SetGameMode(ModeGameType::TugOfWar);
    run.TakeEvents();
    TimePlayTracking::Instance().StartCountingPlayMode();
    run.Step(seconds);
    TimePlayTracking::Instance().StopCountingPlayMode();
    // A second stop must neither add time nor send another event.
    TimePlayTracking::Instance().StopCountingPlayMode();
    EXPECT_EQ(run.TakeEvents(), expected);
  }
}

TEST(Analytics, EventsAreJsonLinesInAFileOfBoundedSize) {
  TestFolder folder;
  for (int start = 0; start < 2; ++start) {
    GameRun run(folder);
    run.StartServices();
    // Each line carries over 1000 bytes, so one start writes more than 400,000. That must be
    // enough to create the .old file, since value() below throws without it.
    for (int i = 0; i < 400; ++i)
      TrackingManager::Instance().TrackEvent("filler", {{"text", std::string(1000, 'x')}});
    TrackingManager::Instance().TrackEvent(
        "last", {{"screen", ScreenID::Home}, {"n", 3}, {"x", 0.5f}, {"t", "a\"b"}});
    EXPECT_THAT(*folder.Read("analytics.jsonl"),
                EndsWith(R"("event":"last","parameters":{"screen":"Home","n":3,"x":0.5,"t":"a\"b"}})"
                         "\n"));
    for (const char* file : {"analytics.jsonl", "analytics.jsonl.old"}) {
      EXPECT_LE(folder.Read(file).value().size(), EventJournal::kMaxBytes);
    }
  }
}

TEST(Analytics, ScreenAnalyticsReportsAScreenAndItsButton) {
  TestFolder folder;
  GameRun run(folder);
  run.StartServices();
  run.TakeEvents();
  Assets().Supply("prefabs/screen.json", R"({
    "components": { "Canvas": {}, "ScreenAnalytics": { "screenID": "SkinPopup" } },
    "children": [{ "components": { "Button": {},
      "ScreenAnalytics": { "screenID": "SkinPopup", "trackingType": "Button", "buttonID": "Close" } } }] })");
  Node& screen = Instantiate("screen");
  run.Step(0.1f);
  screen.GetBelow<Button>()->clicked.Emit();
  EXPECT_THAT(run.TakeEvents(),
              ElementsAre("screen_appear screenID=SkinPopup", "screen_follow SkinPopup=Close"));
}

}  // namespace
}  // namespace nine
