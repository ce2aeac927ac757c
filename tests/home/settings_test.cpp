/*
 * Checks the settings popup both on the hub and inside a level: its switches, the player's number
 * and flag, and which buttons it offers. Changes are made through the widgets or their signals and
 * compared with the saved record, and a listener counts how often a changed profile is announced.
 * The popup offers a way home only until play has begun, so the last test takes the level through
 * its opening first.
 */
#include "core/level/level_manager.h"
#include "engine/ui/text_field.h"
#include "framework/ads/api.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "home/hub_game.h"

namespace nine {
namespace {

using playtest::FindButton;
using playtest::IsOpen;

TEST(Settings, TheSwitchesAreStoredAndTheBannerMakesWay) {
  HubGame hub;
  hub.Tap("settingBtn");
  EXPECT_FALSE(API::Instance().IsBannerShowing());
  EXPECT_FALSE(FindButton("homeButton"));
  // Music is tapped twice and must end up on again, which shows that a tap flips the stored value
  // and does not merely switch it off.
  for (const char* toggle : {"soundToggle", "musicToggle", "vibrateToggle", "musicToggle"}) hub.Tap(toggle);
  EXPECT_FALSE(hub.Record().SoundFX());
  EXPECT_TRUE(hub.Record().Music());
  EXPECT_FALSE(hub.Record().Vibrate());
  hub.Tap("closeBtn");
  EXPECT_TRUE(API::Instance().IsBannerShowing());
}

TEST(Settings, TheNumberIsUpToThreeDigits) {
  HubGame hub;
  hub.Tap("settingBtn");
  const Ref<TextField> field = CanvasManager::GetCurrentMenu()->node->GetBelow<TextField>();
  // The order matters: "123" is stored just before the bad inputs, so each of them must leave it
  // in place. Short numbers are padded with zeros; empty, signed, mixed and overlong input, the
  // last too big for 32 bits, is refused.
  const std::pair<std::string, std::string> kCases[] = {{"7", "007"},          {"42", "042"}, {"123", "123"},
                                                        {"", "123"},           {"-5", "123"}, {"4x", "123"},
                                                        {"99999999999", "123"}};
  for (const auto& [typed, stored] : kCases) {
    field->edited.Emit(typed);
    EXPECT_EQ(hub.Record().NumberIndexPlayer(), stored) << typed;
    // The field itself must go back to the stored number, and not keep showing the refused text.
    EXPECT_EQ(field->Text(), stored) << typed;
  }
}

TEST(Settings, AChangedProfileIsKeptAndAnnouncedOnceHoweverSoonItIsClosed) {
  HubGame hub;
  int announcements = 0;
  RegisterListener(&hub.game, EventID::UpdateInfor, [&] { ++announcements; });
  hub.Tap("settingBtn");
  hub.Tap("closeBtn");
  EXPECT_EQ(announcements, 0);

  hub.Tap("settingBtn");
  hub.game.TapAt({865, 435});  // The flag to the right of the chosen one.
  hub.game.Tap("inputField");
  // Nothing waits between typing and closing, so the number must be taken even if the popup closes
  // at once. Flag and number both change, yet one announcement is expected.
  hub.game.Type("8");
  hub.Tap("closeBtn");
  EXPECT_EQ(hub.Record().IndexFlag(), 1);
  EXPECT_EQ(hub.Record().NumberIndexPlayer(), "008");
  EXPECT_EQ(announcements, 1);

  // Opening and closing without a change must not put the flag back to the first one.
  hub.Tap("settingBtn");
  hub.Tap("closeBtn");
  EXPECT_EQ(hub.Record().IndexFlag(), 1);
}

TEST(Settings, HomeLeadsToTheHubUntilTheLevelHasBegun) {
  HubGame hub;
  hub.game.Enter(0);
  hub.Tap("settingBtn");
  EXPECT_FALSE(FindButton("closeBtn"));
  hub.Tap("homeButton");
  hub.game.Hub();

  hub.game.Enter(0);
  // The tap that begins play is made only after the characters have walked in.
  ASSERT_TRUE(hub.game.StepUntil([] { return LevelManager::Current()->IsCharacterStartMoveDone(); }, 10));
  hub.game.TapAt({640, 500});
  ASSERT_TRUE(hub.game.StepUntil([] { return LevelManager::Current()->IsPlayGame(); }, 5));
  // Pushed directly, as the game is now in play. Here the popup has no home button and is left by
  // resuming.
  CanvasManager::Push(GlobalUIInfo::SettingPopup, {false});
  hub.game.Step(1);
  EXPECT_FALSE(FindButton("homeButton"));
  hub.Tap("resumeButton");
  EXPECT_FALSE(IsOpen(GlobalUIInfo::SettingPopup));
}

}  // namespace
}  // namespace nine
