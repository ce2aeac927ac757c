// The real game, started from the splash and standing on the hub.
#pragma once

#include <gmock/gmock.h>

#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/survey.h"
#include "framework/remote_config/remote_config_holder.h"
#include "playtest/adverts.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace nine {

// Because the constructor runs to the hub and the destructor checks the driver's errors and
// missing items, a test that holds one of these also fails for trouble it never asks about itself.
struct HubGame {
  explicit HubGame(const playtest::Setup& setup = {}) : game(setup) { game.Hub(); }

  ~HubGame() {
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    EXPECT_THAT(game.Missing(), testing::IsEmpty());
  }

  static GameData& Record() { return GameData::I(); }
  static RemoteConfigHolder& Remote() { return RemoteConfigHolder::Instance(); }
  // Compares whole texts, so a label reading "194/95" does not count as "94/95".
  static bool Shows(const std::string& text) { return std::ranges::count(VisibleTexts(), text) > 0; }

  // Each waits for whatever the tap opens or closes.
  void Tap(std::string_view widget) {
    // The wait belongs to this wrapper. A test that must act while something is still moving calls
    // game.Tap instead, which skips it.
    game.Tap(widget);
    game.Step(kAnimationSeconds);
  }
  void WatchVideo(std::string_view button) {
    game.Tap(button);
    playtest::WatchAdvert(game);
    game.Step(kAnimationSeconds);
  }
  void SkipVideo(std::string_view button) {
    game.Tap(button);
    playtest::SkipAdvert(game);
    game.Step(kAnimationSeconds);
  }

  static constexpr float kAnimationSeconds = 0.6f;

  playtest::Driver game;
};

inline bool IsOnScreen(int hero) {
  // Figures are told apart by their rig name, and one that is inactive anywhere up its tree does
  // not count.
  return std::ranges::any_of(World::Current().Scene().GetAllBelow<Skeleton>(),
                             [&](const Ref<Skeleton>& figure) {
                               return figure->node->IsActiveInTree() && figure->RigName() == HeroOf(hero).rig;
                             });
}

inline void ExpectWornInALevel(HubGame& hub, int hero) {
  EXPECT_TRUE(hub.Record().CheckSkinUnlock(hero));
  // Enter takes a mode's number, so this goes into the mode numbered 0.
  hub.game.Enter(0);
  EXPECT_TRUE(IsOnScreen(hero));
}

}  // namespace nine
