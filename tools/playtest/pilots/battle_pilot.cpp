// Runs at the nearest rival and swings just before it is in reach. To lose, it only runs at them.
#include "core/flow/global_ui_info.h"
#include "modes/combat/battle/battle_mode_manager.h"
#include "playtest/pilot.h"
#include "playtest/sight.h"

namespace nine::playtest {
namespace {

constexpr float kSwingDistance = 2.7f;
constexpr float kCloseEnoughToBeHit = 0.8f;
constexpr float kSafeForASkill = 6;

std::optional<Vec2> WayToNearestRival(const BattleModeManager& manager) {
  std::optional<Vec2> nearest;
  for (const Ref<CharacterBattle>& fighter : manager.GetListPlayerAlive()) {
    const Vec2 way = fighter->node->Position() - manager.player->node->Position();
    if (!fighter->IsPlayer() && (!nearest || Length(way) < Length(*nearest))) nearest = way;
  }
  return nearest;
}

class BattlePilot final : public Pilot {
  void Play() override {
    const BattleModeManager& manager = BattleModeManager::Instance();
    if (IsOpen(GlobalUIInfo::ShopBoosterPopup)) return void(Tap("closeButton"));
    if (!manager.IsPlayGame()) return void(Tap("playButtonEvent"));

    const std::optional<Vec2> way = WayToNearestRival(manager);
    if (!way || manager.IsDecided()) return Steer({});
    WantsToWin() ? Hunt(manager, *way) : Pester(*way);
  }

  void Hunt(const BattleModeManager& manager, Vec2 way) {
    Steer(way);
    const float distance = Length(way);
    Hold(Key::Space,
         distance < kSwingDistance + manager.player->SizeInscrease() && !manager.player->IsBusy());
    if (distance < kSafeForASkill || manager.player->IsBusy()) return;
    const auto& skills = manager.GetListSkill();
    if (skills.front().ready)
      Tap("heroSkillButton");
    else if (skills.back().ready)
      Tap("boosterButton");
  }

  // A bot that has swung and missed ignores its target until that has been out of sight.
  void Pester(Vec2 way) {
    Steer(way);
    if (Length(way) > kCloseEnoughToBeHit) return;
    Steer({});
    Wait(1);
    Steer(-way);
    Wait(1);
  }
};

const PilotFor<BattlePilot> kEntry("GameBattle");

}  // namespace
}  // namespace nine::playtest
