// The player's record: `GameData::I().Coin()`. It loads itself when it is created, and every setter rewrites
// the save file before it returns. Setters store what they are given; a getter whose value indexes a table
// gives something safe whatever is stored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/currency.h"
#include "core/data/game_data_save.h"
#include "core/data/item_game_type.h"
#include "core/data/mode_game_type.h"
#include "framework/save/player_record.h"
#include "framework/save/save_data.h"
#include "framework/singletons/singleton.h"

namespace nine {

class GameData final : public ManualSceneSingleton<GameData>, public ISaveData, public PlayerRecord {
  using enum ModeGameType;

 public:
  std::string GetData() const override;
  void SetData(std::string_view stored) override;
  void OnAllDataLoaded() override;
  void RegisterSaveData() override;
  void Save();
  // The changes that `change` makes reach the file together, in one write, so that a kill part of the way
  // through finds all of them or none.
  template <class F>
  void SaveTogether(F&& change);

  // --- Not saved

  // The diamonds of the current Rope Rescue level.
  int DiamondReward() const { return diamondReward; }
  void SetDiamondReward(int value) { diamondReward = value; }
  // The walking speed of rescued people, in units a second.
  int MoveSpeedHuman() const { return moveSpeedHuman; }

  // --- The player

  bool FirstOpen() const override { return data.firstOpen; }
  void SetFirstOpen(bool value) override { Store(data.firstOpen, value); }
  bool FirstPlay() const { return data.firstPlay; }
  void SetFirstPlay(bool value) { Store(data.firstPlay, value); }
  bool Rated() const { return data.rated; }
  void SetRated(bool value) { Store(data.rated, value); }
  bool GotFreeGift() const { return data.gotFreeGift; }
  void SetGotFreeGift(bool value) { Store(data.gotFreeGift, value); }
  // Three digits at most; a damaged file's other text would run across every screen that shows it.
  const std::string& NumberIndexPlayer() const;
  void SetNumberIndexPlayer(std::string value) { Store(data.numberIndexPlayer, std::move(value)); }
  int IndexFlag() const;  // One of the flags.
  void SetIndexFlag(int value) { Store(data.indexFlag, value); }

  // --- Balances. Pay and charge with Add and Spend, which stop at the limits of int instead of wrapping.

  int Coin() const { return data.coin; }
  void SetCoin(int value) { Store(data.coin, value); }
  int CoinPig() const { return data.coinPig; }
  void SetCoinPig(int value) { Store(data.coinPig, value); }
  int Diamond() const { return data.diamond; }
  void SetDiamond(int value) { Store(data.diamond, value); }
  void AddCoin(int64_t amount);
  void AddDiamond(int64_t amount) override;
  // False, with nothing taken, if the player has too few.
  bool SpendCoin(int price);
  bool SpendDiamond(int price);

  // For winnings that are still flying to their counter. What is promised is in the save file at once, and in
  // the balance as it is delivered.
  void Promise(Currency currency, int64_t amount);
  void Deliver(Currency currency, int64_t amount);

  // --- What every mode keeps alike

  ModeGameType GameMode() const;
  void SetGameMode(ModeGameType mode) { Store(data.gameModeSelected, int(mode)); }
  int GameModeNumber() const override { return int(GameMode()); }

  // From 0. It may lie beyond the mode's table, except in Rope Rescue.
  int Level(ModeGameType mode) const;
  void SetLevel(ModeGameType mode, int value) { Store(data.Of(mode).level, value); }
  // The first-attempt marker: the next level whose first start is still to be reported.
  int LevelMax(ModeGameType mode) const { return Count(data.Of(mode).levelMax); }
  void SetLevelMax(ModeGameType mode, int value) { Store(data.Of(mode).levelMax, value); }
  int Losses(ModeGameType mode) const { return Count(data.Of(mode).losses); }
  void SetLosses(ModeGameType mode, int value) { Store(data.Of(mode).losses, value); }
  bool Unlocked(ModeGameType mode) const { return data.Of(mode).unlocked; }
  void SetUnlocked(ModeGameType mode, bool value) { Store(data.Of(mode).unlocked, value); }
  bool UsedFreeItemSpin(ModeGameType mode) const { return data.Of(mode).usedFreeItemSpin; }
  void SetUsedFreeItemSpin(ModeGameType mode, bool value) { Store(data.Of(mode).usedFreeItemSpin, value); }
  ItemGameType ItemGameUse(ModeGameType mode) const;
  // Stores nothing, so an item won on the wheel lasts only as long as its scene.
  void SetItemGameUse(ModeGameType, ItemGameType) { Save(); }

  // --- The same, by each mode's own names

  int CurrentLevel() const { return Level(RedGreenLight); }
  void SetCurrentLevel(int value) { SetLevel(RedGreenLight, value); }
  int CurrentLevelMax() const { return LevelMax(RedGreenLight); }
  void SetCurrentLevelMax(int value) { SetLevelMax(RedGreenLight, value); }
  int LosedRGL() const { return Losses(RedGreenLight); }
  void SetLosedRGL(int value) { SetLosses(RedGreenLight, value); }
  bool RedGreenLightModeUnlocked() const { return Unlocked(RedGreenLight); }
  void SetRedGreenLightModeUnlocked(bool value) { SetUnlocked(RedGreenLight, value); }
  bool FirtsUseFreeItemGameRedGreen() const { return UsedFreeItemSpin(RedGreenLight); }
  void SetFirtsUseFreeItemGameRedGreen(bool value) { SetUsedFreeItemSpin(RedGreenLight, value); }
  ItemGameType ItemGameUseRedGreenLight() const { return ItemGameUse(RedGreenLight); }
  void SetItemGameUseRedGreenLight(ItemGameType value) { SetItemGameUse(RedGreenLight, value); }

  int CurrentLevelTug() const { return Level(TugOfWar); }
  void SetCurrentLevelTug(int value) { SetLevel(TugOfWar, value); }
  int CurrentLevelTugMax() const { return LevelMax(TugOfWar); }
  void SetCurrentLevelTugMax(int value) { SetLevelMax(TugOfWar, value); }
  int LosedTug() const { return Losses(TugOfWar); }
  void SetLosedTug(int value) { SetLosses(TugOfWar, value); }
  bool TugOfWarModeUnlocked() const { return Unlocked(TugOfWar); }
  void SetTugOfWarModeUnlocked(bool value) { SetUnlocked(TugOfWar, value); }
  bool FirtsUseFreeItemGameTugOfWar() const { return UsedFreeItemSpin(TugOfWar); }
  void SetFirtsUseFreeItemGameTugOfWar(bool value) { SetUsedFreeItemSpin(TugOfWar, value); }
  ItemGameType ItemGameUseTugOfWar() const { return ItemGameUse(TugOfWar); }
  void SetItemGameUseTugOfWar(ItemGameType value) { SetItemGameUse(TugOfWar, value); }
  bool TutorialTugOfWar() const { return data.tutorialTugOfWar; }
  void SetTutorialTugOfWar(bool value) { Store(data.tutorialTugOfWar, value); }

  int CurrentLevelGlass() const { return Level(GlassBridge); }
  void SetCurrentLevelGlass(int value) { SetLevel(GlassBridge, value); }
  int CurrentLevelGlassMax() const { return LevelMax(GlassBridge); }
  void SetCurrentLevelGlassMax(int value) { SetLevelMax(GlassBridge, value); }
  int LosedGlass() const { return Losses(GlassBridge); }
  void SetLosedGlass(int value) { SetLosses(GlassBridge, value); }
  bool GlassBridgeModeUnlocked() const { return Unlocked(GlassBridge); }
  void SetGlassBridgeModeUnlocked(bool value) { SetUnlocked(GlassBridge, value); }
  bool FirtsUseFreeItemGameGlass() const { return UsedFreeItemSpin(GlassBridge); }
  void SetFirtsUseFreeItemGameGlass(bool value) { SetUsedFreeItemSpin(GlassBridge, value); }
  ItemGameType ItemGameUseGlass() const { return ItemGameUse(GlassBridge); }
  void SetItemGameUseGlass(ItemGameType value) { SetItemGameUse(GlassBridge, value); }
  int ItemInModeGlass() const { return data.itemInModeGlass; }

  int CurrentLevelCandy() const { return Level(DalgonaCandy); }
  void SetCurrentLevelCandy(int value) { SetLevel(DalgonaCandy, value); }
  int CurrentLevelCandyMax() const { return LevelMax(DalgonaCandy); }
  void SetCurrentLevelCandyMax(int value) { SetLevelMax(DalgonaCandy, value); }
  int LosedCandy() const { return Losses(DalgonaCandy); }
  void SetLosedCandy(int value) { SetLosses(DalgonaCandy, value); }
  bool DalgonaCandyModeUnlocked() const { return Unlocked(DalgonaCandy); }
  void SetDalgonaCandyModeUnlocked(bool value) { SetUnlocked(DalgonaCandy, value); }
  bool FirtsUseFreeItemGameCandy() const { return UsedFreeItemSpin(DalgonaCandy); }
  void SetFirtsUseFreeItemGameCandy(bool value) { SetUsedFreeItemSpin(DalgonaCandy, value); }
  ItemGameType ItemGameUseCandy() const { return ItemGameUse(DalgonaCandy); }
  void SetItemGameUseCandy(ItemGameType value) { SetItemGameUse(DalgonaCandy, value); }
  int TypeCandySelected() const { return data.typeCandySelected; }
  void SetTypeCandySelected(int value) { Store(data.typeCandySelected, value); }

  int CurrentLevelMarbles() const { return Level(Marbles); }
  void SetCurrentLevelMarbles(int value) { SetLevel(Marbles, value); }
  int CurrentLevelMarblesMax() const { return LevelMax(Marbles); }
  void SetCurrentLevelMarblesMax(int value) { SetLevelMax(Marbles, value); }
  int LosedMarbles() const { return Losses(Marbles); }
  void SetLosedMarbles(int value) { SetLosses(Marbles, value); }
  bool MarblesModeUnlocked() const { return Unlocked(Marbles); }
  void SetMarblesModeUnlocked(bool value) { SetUnlocked(Marbles, value); }
  bool TutorialMarbles() const { return data.tutorialMarbles; }
  void SetTutorialMarbles(bool value) { Store(data.tutorialMarbles, value); }

  int CurrentLevelBattle() const { return Level(Battle); }
  void SetCurrentLevelBattle(int value) { SetLevel(Battle, value); }
  int CurrentLevelBattleMax() const { return LevelMax(Battle); }
  void SetCurrentLevelBattleMax(int value) { SetLevelMax(Battle, value); }
  int LoseBattle() const { return Losses(Battle); }
  void SetLoseBattle(int value) { SetLosses(Battle, value); }
  bool BattleModeUnlocked() const { return Unlocked(Battle); }
  void SetBattleModeUnlocked(bool value) { SetUnlocked(Battle, value); }
  bool FirtsUseFreeItemGameBattle() const { return UsedFreeItemSpin(Battle); }
  void SetFirtsUseFreeItemGameBattle(bool value) { SetUsedFreeItemSpin(Battle, value); }
  ItemGameType ItemGameUseBattle() const { return ItemGameUse(Battle); }
  void SetItemGameUseBattle(ItemGameType value) { SetItemGameUse(Battle, value); }

  int CurrentLevelZombie() const { return Level(ZombieAttack); }
  void SetCurrentLevelZombie(int value) { SetLevel(ZombieAttack, value); }
  int CurrentLevelZombieMax() const { return LevelMax(ZombieAttack); }
  void SetCurrentLevelZombieMax(int value) { SetLevelMax(ZombieAttack, value); }
  int LoseZombie() const { return Losses(ZombieAttack); }
  void SetLoseZombie(int value) { SetLosses(ZombieAttack, value); }
  bool ZombieModeUnlocked() const { return Unlocked(ZombieAttack); }
  void SetZombieModeUnlocked(bool value) { SetUnlocked(ZombieAttack, value); }
  bool FirtsUseFreeItemGameZombie() const { return UsedFreeItemSpin(ZombieAttack); }
  void SetFirtsUseFreeItemGameZombie(bool value) { SetUsedFreeItemSpin(ZombieAttack, value); }
  ItemGameType ItemGameUseZombie() const { return ItemGameUse(ZombieAttack); }
  void SetItemGameUseZombie(ItemGameType value) { SetItemGameUse(ZombieAttack, value); }

  int CurrentLevelRope() const { return Level(RopeRescue); }
  void SetCurrentLevelRope(int value) { SetLevel(RopeRescue, value); }
  int CurrentLevelRopeMax() const { return LevelMax(RopeRescue); }
  void SetCurrentLevelRopeMax(int value) { SetLevelMax(RopeRescue, value); }
  int LoseRope() const { return Losses(RopeRescue); }
  void SetLoseRope(int value) { SetLosses(RopeRescue, value); }
  bool RopeRescueUnlocked() const { return Unlocked(RopeRescue); }
  void SetRopeRescueUnlocked(bool value) { SetUnlocked(RopeRescue, value); }

  int CurrentLevelRun() const { return Level(RunRun); }
  void SetCurrentLevelRun(int value) { SetLevel(RunRun, value); }
  int CurrentLevelRunMax() const { return LevelMax(RunRun); }
  void SetCurrentLevelRunMax(int value) { SetLevelMax(RunRun, value); }
  int LoseRun() const { return Losses(RunRun); }
  void SetLoseRun(int value) { SetLosses(RunRun, value); }
  bool RunSausageModeUnlocked() const { return Unlocked(RunRun); }
  void SetRunSausageModeUnlocked(bool value) { SetUnlocked(RunRun, value); }

  int CountPlayGame() const { return data.countPlayGame; }
  void SetCountPlayGame(int value) { Store(data.countPlayGame, value); }

  // --- Battle's boosters

  ItemGameType SkillModeBattleSelected() const;
  void SetSkillModeBattleSelected(ItemGameType type) { Store(data.skillModeBattleSelected, int(type)); }
  bool CheckSkillModeBattleUnlock(ItemGameType type) const;
  void UnlockSkillModeBattle(ItemGameType type);

  // --- The calendar and the lucky wheel

  int IndexOfDayDaily() const { return Count(data.indexOfDayDaily); }
  void SetIndexOfDayDaily(int value) { Store(data.indexOfDayDaily, value); }
  int DayClamReward() const { return data.dayClamReward; }
  void SetDayClamReward(int value) { Store(data.dayClamReward, value); }
  float StartAngleSpin() const { return data.startAngleSpin; }
  void SetStartAngleSpin(float value) { Store(data.startAngleSpin, value); }
  const std::string& TimeSpineFree() const { return data.timeSpinFree; }
  void SetTimeSpineFree(std::string value) { Store(data.timeSpinFree, std::move(value)); }
  const std::string& TimeSpin() const { return data.timeSpin; }
  void SetTimeSpin(std::string value) { Store(data.timeSpin, std::move(value)); }
  int NumberSpin() const { return Count(data.numberSpin); }
  void SetNumberSpin(int value) { Store(data.numberSpin, value); }

  // --- Settings

  bool MuteAll() const override { return data.muteAll; }
  void SetMuteAll(bool value) override { Store(data.muteAll, value); }
  bool Music() const override { return data.music; }
  void SetMusic(bool value) override { Store(data.music, value); }
  bool SoundFX() const override { return data.soundFX; }
  void SetSoundFX(bool value) override { Store(data.soundFX, value); }
  bool Vibrate() const { return data.vibrate; }
  void SetVibrate(bool value) { Store(data.vibrate, value); }
  float MasterVolume() const override { return data.masterVolume; }
  void SetMasterVolume(float value) override { Store(data.masterVolume, value); }
  float MusicVolume() const override { return data.musicVolume; }
  void SetMusicVolume(float value) override { Store(data.musicVolume, value); }
  float SoundFXVolume() const override { return data.soundFXVolume; }
  void SetSoundFXVolume(float value) override { Store(data.soundFXVolume, value); }

  // --- Skins

  int SkinSelectedID() const;  // One of the heroes: the first, if the stored skin is not.
  void SetSkinSelectedID(int id) { Store(data.skinSelectedID, id); }
  bool CheckSkinSelected(int id) const { return id == SkinSelectedID(); }
  bool CheckSkinUnlock(int id) const;
  void UnlockSkin(int id);
  void LockSkin(int id);
  // Videos watched in the shop, by skin id. It has at least GameDataSave::kSkinProgressCount entries.
  const std::vector<int>& ListSkinProgress() const { return data.listSkinProgress; }
  void SetListSkinProgress(std::vector<int> value);
  int CountCompleteSkinInLevel() const { return Count(data.countCompleteSkinInLevel); }
  void SetCountCompleteSkinInLevel(int value) { Store(data.countCompleteSkinInLevel, value); }
  int PreviousCountCompleteSkinInLevel() const { return Count(data.previousCountCompleteSkinInLevel); }
  void SetPreviousCountCompleteSkinInLevel(int value) { Store(data.previousCountCompleteSkinInLevel, value); }

  // --- The decor room. An item is from 0 to 6; any other throws.

  int DecorItemNum() const;
  int CurrentDecorItem() const;  // The one being placed, or -1.
  void SetCurrentDecorItem(int item) { Store(data.currentDecorItem, item); }
  int GetDecorItemUnlock(int item) const { return Count(data.listDecorItemUnlock.at(size_t(item))); }
  // Does not save; the next setter does.
  void SetDecorItemUnlock(int item, int value) { data.listDecorItemUnlock.at(size_t(item)) = value; }
  int GetDecorItemUnlockMax(int item) const { return data.listDecorItemUnlockMax.at(size_t(item)); }
  int GetDecorItemPrice(int item) const { return data.listDecorPrice.at(size_t(item)); }
  const std::string& GetDecorItemName(int item) const { return data.listDecorName.at(size_t(item)); }

 private:
  void OnCreate() override;
  void OnQuit() override;

  template <class T>
  void Store(T& field, T value) {
    field = std::move(value);
    Save();
  }

  // A stored counter as something that can index a table and be added to.
  static int Count(int stored);
  bool Spend(int& balance, int price);

  GameDataSave data;
  std::array<int64_t, 2> promised{};  // By currency.
  int diamondReward = 0;
  int moveSpeedHuman = 8;
  int heldSaves = 0;  // SaveTogether calls under way.
};

template <class F>
void GameData::SaveTogether(F&& change) {
  ++heldSaves;
  try {
    std::forward<F>(change)();
  } catch (...) {
    if (--heldSaves == 0 && dataChanged) Save();
    throw;
  }
  if (--heldSaves == 0 && dataChanged) Save();
}

}  // namespace nine
