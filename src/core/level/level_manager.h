// What every mode's manager is to the shared screens, and what all of them do alike: start, hold an item, and
// end in exactly one result.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/item_game_type.h"
#include "core/data/mode_game_type.h"
#include "core/level/level_clock.h"
#include "framework/singletons/singleton.h"

namespace nine {

class LevelManager : public Component {
 public:
  struct Rank {
    int rankPlayer;  // From 1.
    int totalPlayer;
  };

  explicit LevelManager(ModeGameType mode) : mode(mode) {}

  // The manager of the scene, if it is a mode's.
  static Ref<LevelManager> Current();

  ModeGameType Mode() const { return mode; }
  // The LevelClock on its node. Zombie has none.
  Ref<LevelClock> Countdown() const { return node->Get<LevelClock>(); }

  bool IsPlayGame() const { return isPlayGame; }
  bool IsWin() const { return result == Result::Won; }
  bool IsLose() const { return result == Result::Lost; }
  bool IsDecided() const { return result != Result::Open; }
  // Lost because the clock had run out, rather than to the level itself.
  bool IsLostToTheClock() const { return IsLose() && lostToTheClock; }
  bool IsInPlay() const { return isPlayGame && !IsDecided(); }

  // --- For the win and lose screens

  virtual int CoinCollect() const { return 0; }  // On top of the coins that every win pays.
  virtual int DiamondCollect() const { return 1; }
  virtual std::optional<Rank> PlayerRank() const { return std::nullopt; }

  // Asked as the lose screen opens. Red Green Light's offer is withdrawn once this turns false.
  virtual bool CanRevive() const { return false; }
  // Takes back the loss and plays on.
  void Revive();

  // --- For the hub and the settings

  // Whether the level is only a picture behind the hub, so that closing the hub must load it properly.
  virtual bool IsOnlyBackdrop() const { return false; }
  // The player is leaving for the hub in the middle of the level.
  virtual void Abandon() {}

  // --- The walk-in

  bool IsCharacterStartMoveDone() const { return isCharacterStartMoveDone; }
  // The player's figure has reached the start line.
  virtual void MoveDone();
  Signal<> onPlayerMoveStartDone;

  // --- The item wheel

  ItemGameType CurrentItemGame() const { return currentItemGame; }
  // Whether the player has come far enough in this mode for the wheel, or Battle's booster shop.
  bool HasReachedItems() const;
  virtual void SpinItemGameCompleted(ItemGameType item);
  virtual void NotSpinItemGame();
  Signal<ItemGameType> actionSpinItemCompleted;
  Signal<> actionNotSpinItem;

  bool waitToSpinItem = false;      // Presses are held back for the wheel or a hero's move.
  bool startShowSpinSkill = false;  // The wheel is to open by itself before play.

 protected:
  // ModeManager calls it on creation.
  void BecomeCurrent();

  // The mode's stored level, from 0, and its row of a table: the last row once the table has run out.
  int Level() const;
  template <class Row>
  const Row& RowOf(const std::vector<Row>& table) const {
    return table.at(std::min(size_t(Level()), table.size() - 1));
  }

  // False when the scene opened under the hub. Unlike the flag behind it, it stays as it is after OpenMenu.
  bool WasPickedOnHub() const { return wasPickedOnHub; }
  // Opens the mode's menu, and the hub over it unless the mode was picked there. Call it last in OnStart.
  void OpenMenu(std::string_view identifier);
  // Sets startShowSpinSkill if the wheel is due and no item is held.
  void DecideOnSpin();
  // Gives the held item and empties the hand.
  ItemGameType TakeItem();

  // Decide the level and show its screen after `delay` seconds of game time. The first result stands: a later
  // call gives false and does nothing. With no delay given, the mode calls ShowWin or ShowLose when it is
  // ready.
  bool DeclareWin(std::optional<float> delay = std::nullopt);
  bool DeclareLoss(std::optional<float> delay = std::nullopt);
  // Each shows its screen once, and only for its own result.
  void ShowWin();
  void ShowLose();

  // After the loss has been taken back.
  virtual void OnRevive() {}

  bool isPlayGame = false;
  ItemGameType currentItemGame = ItemGameType::None;

 private:
  enum class Result { Open, Won, Lost };

  void SetResult(Result value);

  const ModeGameType mode;
  Result result = Result::Open;
  bool isResultShown = false;
  bool lostToTheClock = false;
  bool isCharacterStartMoveDone = false;
  bool wasPickedOnHub = false;
};

// `class TugOfWarManager final : public ModeManager<TugOfWarManager, ModeGameType::TugOfWar>`.
template <class T, ModeGameType kMode>
class ModeManager : public SceneSingleton<T, LevelManager> {
 public:
  ModeManager() : SceneSingleton<T, LevelManager>(kMode) {}

 protected:
  // Reads the level's data. The rest of the scene may not be created yet.
  virtual void SetUpLevel() {}

 private:
  void OnCreate() final {
    if (!this->CheckInstance()) return;
    this->BecomeCurrent();
    SetUpLevel();
  }
};

}  // namespace nine
