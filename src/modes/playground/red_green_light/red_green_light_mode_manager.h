// Red Green Light: reach the line before the clock runs out, and never be seen moving.
#pragma once

#include <vector>

#include "core/level/level_manager.h"
#include "modes/playground/common/enemy_red_green_light_controller.h"
#include "modes/playground/red_green_light/boss_red_green_light_controller.h"
#include "modes/playground/red_green_light/player_red_green_light_controller.h"

namespace nine {

// The clock and the doll play on whatever becomes of the player, so a revived runner rejoins the same race.
class RedGreenLightModeManager final
    : public ModeManager<RedGreenLightModeManager, ModeGameType::RedGreenLight> {
 public:
  void Describe(Fields& fields) override;

  void MoveDone() override;
  std::optional<Rank> PlayerRank() const override { return Rank{rankPlayer, int(listAllCharacter.size())}; }
  bool CanRevive() const override { return Countdown()->IsTicking(); }

  // --- For the menu

  // Starts the doll and the clock. `startMove` says that it was a press on the field, not on the item.
  void PlayGame(bool startMove);
  void SetPlayerMove(bool isMove);
  void UseItemGame();

  // --- For the runners

  void AddWinPlayer(Ref<CharacterRedGreenLight> runner);
  void AddCharacterAliveFromList(Ref<CharacterRedGreenLight> runner) { listCharacterAlive.push_back(runner); }
  void RemoveCharacterFromList(Ref<CharacterRedGreenLight> runner) { std::erase(listCharacterAlive, runner); }
  // The first guard who is free fires.
  void Shoot();
  // Topples every guard, or one. Either way nobody is caught from then on.
  Routine EnemyDead();
  void AttackEnemy(int index);
  bool AreGuardsDown() const { return enemyDead; }

  Ref<PlayerRedGreenLightController> playerRedGreenLight;
  Ref<BossRedGreenLightController> bossRedGreenLight;
  Ref<Node> danceFloor;  // Its far corner, between the finish and the doll.

 private:
  void SetUpLevel() override;
  void OnStart() override;
  void OnRevive() override;

  void StartWalkIn();
  void SetPlayerStartMove();
  void LoseAfter(float delay);
  Routine EndCountDown();

  std::string levelRedGreenLightData;
  std::vector<Ref<EnemyRedGreenLightController>> enemyRedGreenLight;

  std::vector<Ref<CharacterRedGreenLight>> listAllCharacter;
  std::vector<Ref<CharacterRedGreenLight>> listCharacterAlive;
  std::vector<Ref<CharacterRedGreenLight>> listWin;  // In finishing order.
  int rankPlayer = 0;
  bool isMoveStartGame = false;
  bool haveStartItem = false;
  bool enemyDead = false;
};

}  // namespace nine
