// A match in which the bots stand still, so that a test can put them where it wants them.
#pragma once

#include "core/flow/global_ui_info.h"
#include "modes/combat/battle/battle_mode_manager.h"
#include "modes/support/mode_test.h"

namespace nine {

class Battle : public ModeTest {
 protected:
  static constexpr ModeGameType kMode = ModeGameType::Battle;
  // The last level of the table, as every level past it, puts all twelve of the scene's bots in the ring.
  static constexpr int kEveryBot = 29;

  static BattleModeManager& Manager() { return BattleModeManager::Instance(); }
  static CharacterBattle& Player() { return *Manager().player; }
  static LevelClock& Clock() { return *Manager().Countdown(); }
  static int Alive() { return int(Manager().GetListPlayerAlive().size()); }

  void StartAgainstDummies(int hero = 0, ItemGameType booster = ItemGameType::None, uint64_t seed = 1) {
    Start(kMode, {.level = kEveryBot, .hero = hero, .seed = seed});
    if (playtest::IsOpen(GlobalUIInfo::ShopBoosterPopup)) driver->TapWhenReady("closeButton");
    if (booster != ItemGameType::None) Manager().SetSkillPlayerGame(booster);
    bots = Manager().GetListPlayerAlive();
    std::erase(bots, Manager().player);
    driver->Frame();
    for (const Ref<CharacterBattle>& bot : bots) bot->SetEnabled(false);
    driver->Tap("playButtonEvent");
    driver->Step(0.1f);
  }

  // The hero starts on the origin, facing right.
  CharacterBattle& Place(size_t bot, Vec2 position) {
    bots.at(bot)->node->SetPosition(position);
    return *bots[bot];
  }

  void LeaveBots(size_t count) {
    for (size_t i = count; i < bots.size(); ++i) bots[i]->CheckDead();
  }

  std::vector<Ref<CharacterBattle>> bots;
};

}  // namespace nine
