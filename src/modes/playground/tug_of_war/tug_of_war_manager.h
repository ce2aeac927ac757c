// Tug of War: every hit on the timing bar pulls the rope towards the player's tower on the right, and every
// miss towards the rivals' on the left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/level/level_manager.h"
#include "modes/playground/common/enemy_red_green_light_controller.h"
#include "modes/playground/tug_of_war/level_game_tug.h"

namespace nine {

class BananaTug;
class HeroMovesTug;
class TugPlayer;

inline constexpr std::string_view kLeftPodiumTag = "tugpodileft";
inline constexpr std::string_view kRightPodiumTag = "tugpodiright";

class TugOfWarManager final : public ModeManager<TugOfWarManager, ModeGameType::TugOfWar> {
 public:
  void Describe(Fields& fields) override;

  // --- For the menu

  void PlayGame();
  // Mind the sense of `isLeft`. In a step of the match it is the team that is dragged, so true is a hit. In
  // the end pull, after which the rope answers to nothing, it is the team that wins.
  void TugMove(bool isLeft, bool isEndGame);
  void UseItemGame();

  // --- For the pullers and the ribbon

  // Drags the rivals off their tower.
  void PullToWin() { TugMove(/*isLeft=*/false, /*isEndGame=*/true); }
  void CheckWin(bool isRight);
  void SetSilk();
  // Every guard fires; `fired` runs at each bang.
  void Shoot(const Callback<>& fired);

  Signal<bool> actionPause;  // Halts the timing bar, or starts it again.

  LevelGameTugInfo currentLevelGameTugInfo;
  Ref<Node> tugObject;  // Carries both teams and the ribbon.
  Ref<TugPlayer> player;
  bool justClone = false;  // Pullers made from now on are the player's doubles.

 private:
  void SetUpLevel() override;
  void OnStart() override;
  void StartWalkIn();

  HeroMovesTug& HeroMoves() const;
  void SetLuffyGear4();
  void Banana();
  void SetFreeze();
  void NinjaClone();
  void SpawnClone();

  void SetWithEndTimeCountdown();
  Routine ShootBothTeams();

  std::string allLevelTug;
  Ref<Node> ropeEarly;  // In the pullers' hands.
  Ref<Node> ropeLate;   // Let go.
  Ref<Node> playerLeft;
  Ref<Node> playerRight;
  std::vector<Ref<Node>> playerTeammate;
  std::vector<Ref<TugPlayer>> enemyList;
  std::vector<Ref<EnemyRedGreenLightController>> enemyRedGreenLightControllers;  // Right, then left.
  Ref<BananaTug> bananaTug;
  Prefab clonePrefab;
  float stepMoveDuration = 0;
  float addedForceBooster = 0;

  std::vector<Ref<TugPlayer>> listTugPlayer;
  float playerForce = 0;  // How far a hit moves the rope.
  int bonusTime = 0;      // Seconds that a time booster adds to the clock of the next match.
  bool isMoveStartGame = false;
  bool isFreeze = false;  // The rivals cannot pull.
  bool isPause = false;   // The end pull has begun.
};

}  // namespace nine
