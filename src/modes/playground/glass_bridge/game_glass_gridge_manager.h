// Glass Bridge: six rows of two panels, of which one holds, crossed in turn against the clock.
#pragma once

#include <vector>

#include "core/level/level_manager.h"
#include "modes/playground/glass_bridge/drone_controller.h"
#include "modes/playground/glass_bridge/hero_moves_glass_bridge.h"
#include "modes/playground/glass_bridge/level_glass_bridge.h"

namespace nine {

struct JumpInfor {
  GlassSide glassSelected;  // Of no account past the last row.
  Vec2 jumpPos;
};

enum class Landing { Broke, Held, Across };

// The queue moves on at each jumper's first jump, so the player may stop on the bridge and let others go
// ahead.
class GameGlassGridgeManager final : public ModeManager<GameGlassGridgeManager, ModeGameType::GlassBridge> {
 public:
  void Describe(Fields& fields) override;

  int TotalPlayer() const { return int(listJumpGlassRandom.size()); }
  int PlayerTurn() const { return player->indexJump; }
  int NumberTurn() const { return numberTurn; }

  // --- For the menu

  void StartGame();
  // The item was pressed before play, and is to be used as play starts.
  void ItemUsing() { itemUsing = true; }
  void UseItemGame();
  bool IsUsingItem() const { return heroMoves->IsUsingItem(); }
  void JumpLeft() { player->JumpLeft(); }
  void JumpRight() { player->JumpRight(); }
  // After the wheel. A clock that has run out stays so.
  void ContinueCountdown();

  Signal<> actionShowUI;

  // --- For the jumpers. A row past the last is the far platform.

  void NextTurn() { ++numberTurn; }
  void CallNextPlayer();
  void ShowPlayerUI() { actionShowUI.Emit(); }

  // A bot's guess.
  JumpInfor GetPosJump(int row) const;
  Vec2 GetPos(int row, GlassSide side) const;
  Vec2 PlaceOnTheFarPlatform() const;
  Landing CheckJump(int row, GlassSide side);

  void WinGame();
  void LoseGame();

  int curentCallJump = -1;  // The turn of the last jumper who answered a call.

  Ref<CharacterGlassBridgeController> player;
  std::vector<Ref<CharacterGlassBridgeController>> listJumpGlassRandom;  // Everyone, by turn.
  std::vector<Ref<StepInGlass>> listStep;                                // Nearest first.
  LevelGlassBridgeInfo currentLevelInfo;

 private:
  void SetUpLevel() override;
  void OnStart() override;

  bool IsRow(int row) const { return row < std::ssize(listStep); }
  void GetRandomBotJump();
  void AutoCallJump();
  void ScanBridge();
  void DroneKill();
  void Perform(HeroMovesGlassBridge::Move move, std::optional<int> owner = std::nullopt);
  Routine DestroyAllGlass();

  std::string allLevelInfo;
  std::vector<Ref<CharacterGlassBridgeController>> listJumpGlass;  // The bots of this level.
  Ref<HeroMovesGlassBridge> heroMoves;
  Ref<DroneController> drone;
  Ref<Node> startPos;
  Ref<Node> endPos;

  std::vector<Ref<CharacterGlassBridgeController>> lisJumped;
  int numberTurn = 0;  // Of the next jumper to call.
  bool itemUsing = false;
  bool readyToWin = false;  // A move is taking the player across, who is therefore not called.
};

}  // namespace nine
