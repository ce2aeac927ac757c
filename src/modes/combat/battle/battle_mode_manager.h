// Battle: a free-for-all in the toy box. Be the last one standing, or still be standing when time runs out.
#pragma once

#include <vector>

#include "core/level/level_manager.h"
#include "framework/utils/single_joystick.h"
#include "modes/combat/battle/character_battle.h"
#include "modes/combat/battle/level_battle.h"

namespace nine {

// The clock and the bots play on whatever becomes of the player.
class BattleModeManager final : public ModeManager<BattleModeManager, ModeGameType::Battle> {
 public:
  void Describe(Fields& fields) override;

  int CoinCollect() const override { return coinCollect; }
  bool CanRevive() const override { return isReviveAllowed; }
  bool IsOnlyBackdrop() const override { return !WasPickedOnHub(); }

  // --- For the menu and the skill shop

  void PlayGame(Ref<SingleJoystick> joystick);
  void Attack() {
    if (player) player->Attack();
  }
  void UseSkill(ItemGameType type) {
    if (player) player->UseSkill(type);
  }
  const auto& GetListSkill() const { return player->GetListSkill(); }
  // Gives the hero this booster in place of the one it had.
  void SetSkillPlayerGame(ItemGameType type);

  // --- The clock, which nothing in a match stops. It shows where it stands either way.

  void StopCountdown() { Countdown()->StopCountdown(); }
  // From full if it had run out.
  void ContinueCountdown() { Countdown()->ContinueCountdown(); }

  // --- For the fighters

  const std::vector<Ref<CharacterBattle>>& GetListPlayerAlive() const { return listPlayerAlive; }
  void RemoveCharacterDead(Ref<CharacterBattle> fighter);
  void CountdownSkill(ItemGameType type, float seconds);
  void CollectCoin(int value) { coinCollect += value; }

  Ref<CharacterBattle> player;
  LevelBattleInfo currentLevelInfo;

 private:
  void SetUpLevel() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnRevive() override;

  void SpawnCharacter();
  void AddCharacter(Ref<CharacterBattle> fighter);
  void MovePlayer();
  void ShowWhoIsLeft();
  void StartCountdown();  // From full.
  void EndCountdown();
  void CheckCountdownEnd();
  void CheckWinCharacterAlive();
  void OnWin();
  Routine OnLose();

  std::string allLevelInfo;
  std::vector<Prefab> listPlayerPrefabs;  // By skin id.
  Ref<Node> posSpawnCharacter;

  Ref<SingleJoystick> singleJoystick;
  std::vector<Ref<CharacterBattle>> listPlayerAlive;
  int coinCollect = 0;
  bool isReviveAllowed = false;
};

}  // namespace nine
