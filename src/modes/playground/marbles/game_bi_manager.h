// Marbles: the player and a bot throw down an alley in turn, and the guard shoots whoever loses two pairs.
// This holds the clock, the marbles and the endings; the turns and the score are the menu's.
#pragma once

#include "core/level/level_manager.h"
#include "modes/playground/common/enemy_red_green_light_controller.h"
#include "modes/playground/marbles/character_game_bi_controller.h"
#include "modes/playground/marbles/level_marbles.h"
#include "modes/playground/marbles/marble_marker.h"

namespace nine {

class GameBiManager final : public ModeManager<GameBiManager, ModeGameType::Marbles> {
 public:
  void Describe(Fields& fields) override;

  void PlayGame();

  // --- The marbles

  // Each hands its thrower a new one.
  void SetBiPlayer();
  void SetBiBot();
  void PlayerNem(Vec2 velocity) { player->NembiAnim(velocity); }
  void BotNem(Vec2 velocity) { bot->NembiAnim(velocity); }
  // From a marble as it lands on `check`.
  Routine NemXong();
  void ShowBi(const Node& check, int acttor);
  // Crowns the winning marble of a pair, and then sweeps both away.
  void ShowVerdict(bool playerWon);
  void ClearPair();

  // --- The endings. The first one stands, and its screen follows by itself.

  void ShowWin();
  void ShowLose();
  void KillAll();

  Signal<> actionNemBiXong;  // The marble thrown last has come to rest.
  Signal<int> actionWin;     // A marble has stayed in a hole: its `acttor`.

  Ref<CharacterGameBiController> player;
  Ref<CharacterGameBiController> bot;
  Ref<Bi> biCheckPlayer;  // Of the pair that is being played.
  Ref<Bi> biCheckBot;
  int TotalTurn = 5;  // Throws, after which both lose.
  LevelMarblesInfo currentLevelInfo;

 private:
  void SetUpLevel() override;
  void OnStart() override;
  void OnLateUpdate() override;
  Ref<Bi> Spawn(const Prefab& marble, int firstLayer, CharacterGameBiController& thrower);
  void SetWithEndTimeCountdown();
  bool Conclude(bool won);
  void ShootBoth();
  void KillPlayer() { player->Dead(); }
  void KillBot() { bot->Dead(); }

  std::string allLevelInfo;
  Prefab biPlayer;
  Prefab biBot;
  Ref<EnemyRedGreenLightController> enemy;
  Ref<MarbleMarker> shadownBiPlayer;
  Ref<MarbleMarker> shadownBiBot;

  Ref<Bi> biCheck;  // The newest.
};

}  // namespace nine
