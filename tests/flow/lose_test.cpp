/*
 * Loses levels of various modes and checks what the lose screen offers, what a revive or replay
 * does to the level, and what is written into the player's data. Each run starts a new ResultGame,
 * sets whether the level can be revived, and declares the loss; its buttons are then tapped or
 * fired directly, and adverts are watched or skipped. Losses, diamonds, events and scene reloads
 * are counted at the end to show that each choice took effect once.
 */
#include "core/characters/heroes.h"
#include "core/flow/global_ui_info.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/label.h"
#include "framework/ads/api.h"
#include "framework/ui/canvas_manager.h"
#include "result_fixture.h"

namespace nine {
namespace {

using enum ModeGameType;
using testing::Contains;
using testing::IsEmpty;

// Looks in the current scene, so it needs a running game with the lose screen open.
std::string Countdown() { return ResultGame::Find("waitTimeReviveText").Get<Label>()->Text(); }

// The level itself allows a revive; it is the `false` handed to the screen that speaks against
// one. Battle and Red Green Light obey it, the other two offer the revive regardless.
TEST(Lose, OnlyTwoModesHeedTheFlagAgainstARevive) {
  for (const auto& [mode, offered] :
       {std::pair{RedGreenLight, false}, {Battle, false}, {DalgonaCandy, true}, {ZombieAttack, true}}) {
    ResultGame run(mode);
    run.Level().canRevive = true;
    CanvasManager::Push(GlobalUIInfo::LosePopup, {false});
    run.game.Step(0.5f);
    EXPECT_EQ(run.Shows("btnRevive"), offered) << InfoOf(mode).title;
    EXPECT_EQ(run.Shows("btnReplayNewMode"), !offered) << InfoOf(mode).title;
  }
}

// Lost as the clock runs out, a level is not told as one lost to its own rules.
TEST(Lose, SaysWhenTheClockRanOut) {
  for (const bool outOfTime : {false, true}) {
    ResultGame run(DalgonaCandy);
    run.Level().canRevive = true;
    LevelClock& clock = *run.Level().Countdown();
    clock.StartCountdown();
    run.game.Step(2);
    if (outOfTime) clock.EndCountDown();
    run.Lose();
    EXPECT_EQ(run.Find("Title").Get<Label>()->Text(), outOfTime ? "TIME'S UP!" : "YOU'RE OUT!");

    // Fired directly, so the click does not depend on when the button can first be pressed.
    run.Find("btnRevive").Get<Button>()->clicked.Emit();
    playtest::WatchAdvert(run.game);
    ASSERT_FALSE(run.Level().IsDecided());
    clock.EndCountDown();
    run.Lose();
    // The clock has run out in both rounds by now, so the title has to be chosen afresh at each
    // loss and not kept from the first.
    EXPECT_EQ(run.Find("Title").Get<Label>()->Text(), "TIME'S UP!");
  }
}

// Every hero's rig has the move, so none stands stiff beside the panel.
TEST(Lose, TheHeroWhoMopesIsTheOneThePlayerWears) {
  for (int hero = 0; hero < kHeroCount; ++hero) {
    SCOPED_TRACE(HeroOf(hero).name);
    ResultGame run(TugOfWar);
    // The hero is unlocked and chosen before the loss, so that the screen opens with the choice
    // already made.
    GameData::I().UnlockSkin(hero);
    GameData::I().SetSkinSelectedID(hero);
    run.Lose();
    const Ref<Skeleton> figure = run.Find("Loser").FindBelow("Figure")->Get<Skeleton>();
    EXPECT_EQ(figure->RigName(), HeroOf(hero).rig);
    EXPECT_EQ(figure->Current().MoveName(), "mope");
  }
}

TEST(Lose, AReplayCountsOneLossHoweverFastItIsTapped) {
  ResultGame run(DalgonaCandy);
  run.Level().canRevive = true;
  run.Lose();
  EXPECT_FALSE(run.Shows("btnReplay"));
  run.game.Step(3);
  EXPECT_TRUE(run.Shows("btnReplay"));

  // The first click wins: the second replay must not count another loss, and the revive must not
  // pay its diamond.
  run.ClickTogether({"btnReplay", "btnReplay", "btnRevive"});
  playtest::WatchAdvert(run.game);
  run.game.Step(3);
  EXPECT_EQ(GameData::I().Losses(DalgonaCandy), 1);
  EXPECT_EQ(GameData::I().Diamond(), 0);
  EXPECT_THAT(run.game.Events(), Contains("Lv_Failed_Candy_1").Times(1));
  EXPECT_EQ(run.reloads, 1);
}

TEST(Lose, AReviveHandsTheLevelBackAndCountsNoLoss) {
  ResultGame run(RunRun);
  run.Level().canRevive = true;
  run.Lose();
  // The replay button is still hidden this early, but a direct click reaches it all the same and
  // must be ignored.
  run.ClickTogether({"btnRevive", "btnRevive", "btnReplay"});
  playtest::WatchAdvert(run.game);
  EXPECT_FALSE(run.Level().IsDecided());
  EXPECT_THAT(playtest::OpenScreens(), IsEmpty());
  EXPECT_TRUE(API::Instance().IsBannerShowing());
  EXPECT_EQ(GameData::I().Losses(RunRun), 0);
  // The diamond comes from the watched video, paid once despite the two clicks.
  EXPECT_EQ(GameData::I().Diamond(), 1);
  EXPECT_THAT(run.game.Events(), Contains("Lv_ReviveAd_Run_1"));
}

TEST(Lose, TheReviveIsWithdrawnOnceTheModeNoLongerAllowsIt) {
  ResultGame run(RedGreenLight);
  run.Level().canRevive = true;
  run.Lose();
  EXPECT_TRUE(run.Shows("btnRevive"));
  EXPECT_EQ(run.Find("Title").Get<Label>()->Text(), "YOU'RE OUT!");
  // The level is asked again while the screen is open, so the change shows within a tenth of a
  // second.
  run.Level().canRevive = false;
  run.game.Step(0.1f);
  EXPECT_FALSE(run.Shows("btnRevive") || run.Shows("btnReplay"));
  EXPECT_TRUE(run.Shows("btnReplayNewMode"));
  EXPECT_EQ(run.Find("Title").Get<Label>()->Text(), "TIME'S UP!");  // Red Green Light's clock ran on.
  // The replay stands where the revive was: a tap aimed at that as it went starts nothing.
  EXPECT_FALSE(playtest::FindButton("btnReplayNewMode"));
  run.game.Step(1);
  run.game.Tap("btnReplayNewMode");
  playtest::WatchAdvert(run.game);
  run.game.Step(1);
  EXPECT_EQ(run.reloads, 1);
}

TEST(Lose, BattlesCountdownWaitsForAVideoStartsAfreshAndRunsOutIntoAReplay) {
  ResultGame run(Battle);
  run.Level().canRevive = true;
  run.Lose();
  run.game.Step(3);
  run.game.Tap("btnRevive");
  playtest::SkipAdvert(run.game);
  // About 3.5 of the 5 seconds have passed. The 1.5 that remain are rounded up to 2, and the video
  // took nothing from them.
  EXPECT_EQ(Countdown(), "2");
  run.game.Step(1.2f);
  EXPECT_EQ(Countdown(), "1");
  run.game.Tap("btnRevive");
  playtest::WatchAdvert(run.game);

  run.Lose();
  // Half a second into the second loss 4.5 remain, shown as 5, so nothing is carried over from the
  // first countdown.
  EXPECT_EQ(Countdown(), "5");
  run.game.Step(5.2f);
  EXPECT_EQ(Countdown(), "0");
  // The loss is not yet counted when the text reaches 0. It comes with the replay, which then
  // starts without a tap.
  EXPECT_EQ(GameData::I().Losses(Battle), 0);
  run.game.Step(0.5f);
  playtest::SkipAdvert(run.game);
  run.game.Step(2);
  EXPECT_EQ(GameData::I().Losses(Battle), 1);
  EXPECT_EQ(run.reloads, 1);
}

}  // namespace
}  // namespace nine
