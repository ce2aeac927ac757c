/*
 * Ties each field of the player's record to the key it is stored under, and repairs lists that
 * came back too short. Describe runs six helpers one after another, and the order of their calls
 * and lines is the order of the keys. The per-mode counters come from a table, while the other
 * keys are written out one by one. The constructor sets the starting state, and CompleteLists uses
 * a freshly constructed record as its source of defaults.
 */
#include "core/data/game_data_save.h"

#include "framework/utils/json_record.h"

// The keys below are in players' files. Their order, case and spelling never change.

namespace nine {
namespace {

using enum ModeGameType;

// One mode's row: the keys of its three counters. The views point at string literals, so they stay
// valid for the whole run.
struct CounterKeys {
  ModeGameType mode;
  std::string_view level, losses, levelMax;
};

// Row order is stored order, so a row may not be moved. The spellings differ between rows, as in
// LosedTug and LoseBattle, so the keys cannot be built from a mode's name.
constexpr CounterKeys kCounterKeys[] = {
    {RedGreenLight, "CurrentLevel", "LosedRGL", "CurrentLevelMax"},
    {GlassBridge, "CurrentLevelGlass", "LosedGlass", "CurrentLevelGlassMax"},
    {DalgonaCandy, "CurrentLevelCandy", "LosedCandy", "CurrentLevelCandyMax"},
    {TugOfWar, "CurrentLevelTug", "LosedTug", "CurrentLevelTugMax"},
    {Marbles, "CurrentLevelMarbles", "LosedMarbles", "CurrentLevelMarblesMax"},
    {Battle, "CurrentLevelBattle", "LoseBattle", "CurrentLevelBattleMax"},
    {RopeRescue, "CurrentLevelRope", "LoseRope", "CurrentLevelRopeMax"},
    {ZombieAttack, "CurrentLevelZombie", "LoseZombie", "CurrentLevelZombieMax"},
    {RunRun, "CurrentLevelRun", "LoseRun", "CurrentLevelRunMax"},
};

void DescribeProfile(GameDataSave& save, RecordFields& fields) {
  fields.Field("FirstOpen", save.firstOpen);
  fields.Field("FirstPlay", save.firstPlay);
  fields.Field("Rated", save.rated);
  fields.Field("GotFreeGift", save.gotFreeGift);
  fields.Field("Coin", save.coin);
  fields.Field("CoinPig", save.coinPig);
  fields.Field("Diamond", save.diamond);
  // Kept as text, so a number such as 007 keeps its zeros.
  fields.Field("numberIndexPlayer", save.numberIndexPlayer);
}

void DescribeModes(GameDataSave& save, RecordFields& fields) {
  // Three passes rather than one, because the record holds all the levels, then all the losses,
  // then all the first-attempt markers. A single loop would put LosedRGL straight after
  // CurrentLevel, where CurrentLevelGlass belongs.
  for (const CounterKeys& keys : kCounterKeys) fields.Field(keys.level, save.Of(keys.mode).level);
  for (const CounterKeys& keys : kCounterKeys) fields.Field(keys.losses, save.Of(keys.mode).losses);
  for (const CounterKeys& keys : kCounterKeys) fields.Field(keys.levelMax, save.Of(keys.mode).levelMax);
  fields.Field("LevelUnlocked", save.levelUnlocked);
  fields.Field("ItemInModeGlass", save.itemInModeGlass);
  // The mode as its number, so renumbering ModeGameType would make an existing record select
  // another mode.
  fields.Field("GameModeSelected", save.gameModeSelected);
  fields.Field("TypeCandySelected", save.typeCandySelected);
  fields.Field("CountPlayGame", save.countPlayGame);
  // Written out because these keys run in another order than the table: Tug of War comes second
  // here and fourth there.
  fields.Field("RedGreenLightModeUnlocked", save.Of(RedGreenLight).unlocked);
  fields.Field("TugOfWarModeUnlocked", save.Of(TugOfWar).unlocked);
  fields.Field("GlassBridgeModeUnlocked", save.Of(GlassBridge).unlocked);
  fields.Field("DalgonaCandyModeUnlocked", save.Of(DalgonaCandy).unlocked);
  fields.Field("MarblesModeUnlocked", save.Of(Marbles).unlocked);
  fields.Field("BattleModeUnlocked", save.Of(Battle).unlocked);
  fields.Field("RopeRescueUnlocked", save.Of(RopeRescue).unlocked);
  fields.Field("ZombieModeUnlocked", save.Of(ZombieAttack).unlocked);
  fields.Field("RunSausageModeUnlocked", save.Of(RunRun).unlocked);
  fields.Field("TutorialTugOfWar", save.tutorialTugOfWar);
  fields.Field("TutorialMarbles", save.tutorialMarbles);
}

void DescribeItems(GameDataSave& save, RecordFields& fields) {
  fields.Field("FirtsUseFreeItemGameRedGreen", save.Of(RedGreenLight).usedFreeItemSpin);
  fields.Field("FirtsUseFreeItemGameTugOfWar", save.Of(TugOfWar).usedFreeItemSpin);
  fields.Field("FirtsUseFreeItemGameGlass", save.Of(GlassBridge).usedFreeItemSpin);
  fields.Field("FirtsUseFreeItemGameCandy", save.Of(DalgonaCandy).usedFreeItemSpin);
  fields.Field("FirtsUseFreeItemGameBattle", save.Of(Battle).usedFreeItemSpin);
  fields.Field("FirtsUseFreeItemGameZombie", save.Of(ZombieAttack).usedFreeItemSpin);
  // Candy comes last in this group but fourth in the one above, so the two cannot share a loop
  // over the modes.
  fields.Field("ItemGameUseRedGreenLight", save.Of(RedGreenLight).itemGameUse);
  fields.Field("ItemGameUseTugOfWar", save.Of(TugOfWar).itemGameUse);
  fields.Field("ItemGameUseGlass", save.Of(GlassBridge).itemGameUse);
  fields.Field("ItemGameUseBattle", save.Of(Battle).itemGameUse);
  fields.Field("ItemGameUseZombie", save.Of(ZombieAttack).itemGameUse);
  fields.Field("ItemGameUseCandy", save.Of(DalgonaCandy).itemGameUse);
  fields.Field("SkillModeBattleSelected", save.skillModeBattleSelected);
  fields.Field("ListSkillModeBattleUnlocked", save.listSkillModeBattleUnlocked);
}

void DescribeRewards(GameDataSave& save, RecordFields& fields) {
  fields.Field("indexOfDayDaily", save.indexOfDayDaily);
  fields.Field("dayClamReward", save.dayClamReward);
  fields.Field("StartAngleSpin", save.startAngleSpin);
  fields.Field("timeSpinFree", save.timeSpinFree);
  fields.Field("TimeSpin", save.timeSpin);
  fields.Field("numberSpin", save.numberSpin);
}

// The switches and the volumes are separate values: turning Music off leaves MusicVolume as it
// was.
void DescribeSettings(GameDataSave& save, RecordFields& fields) {
  fields.Field("MuteAll", save.muteAll);
  fields.Field("Music", save.music);
  fields.Field("SoundFX", save.soundFX);
  fields.Field("Vibrate", save.vibrate);
  fields.Field("MasterVolume", save.masterVolume);
  fields.Field("MusicVolume", save.musicVolume);
  fields.Field("SoundFXVolume", save.soundFXVolume);
}

void DescribeCollection(GameDataSave& save, RecordFields& fields) {
  fields.Field("skinSelectedID", save.skinSelectedID);
  fields.Field("listSkinUnlocked", save.listSkinUnlocked);
  fields.Field("indexFlag", save.indexFlag);
  fields.Field("listSkinProgress", save.listSkinProgress);
  fields.Field("CountCompleteSkinInLevel", save.countCompleteSkinInLevel);
  fields.Field("PreviousCountCompleteSkinInLevel", save.previousCountCompleteSkinInLevel);
  fields.Field("decorItemNum", save.decorItemNum);
  fields.Field("currentDecorItem", save.currentDecorItem);
  fields.Field("listDecorItemUnlock", save.listDecorItemUnlock);
  fields.Field("listDecorItemUnlockMax", save.listDecorItemUnlockMax);
  // Prices and names belong to the record too. CompleteLists only adds missing entries, so a
  // changed default does not replace a price already in the list.
  fields.Field("listDecorPrice", save.listDecorPrice);
  fields.Field("listDecorName", save.listDecorName);
}

// Appends the default at the first missing index until the lengths match. Stored prices {100, 300}
// gain 600, 1000, 2000, 3000 and 4000; an empty list becomes a full copy, and a longer one is left
// alone.
template <class T>
void Complete(std::vector<T>& list, const std::vector<T>& defaults) {
  while (list.size() < defaults.size()) list.push_back(defaults[list.size()]);
}

}  // namespace

// Every mode starts locked by its member default, so a new record has just these two open.
GameDataSave::GameDataSave() {
  Of(RedGreenLight).unlocked = true;
  Of(RopeRescue).unlocked = true;
}

void GameDataSave::Describe(RecordFields& fields) {
  DescribeProfile(*this, fields);
  DescribeModes(*this, fields);
  DescribeItems(*this, fields);
  DescribeRewards(*this, fields);
  DescribeSettings(*this, fields);
  DescribeCollection(*this, fields);
}

// Has to run after the stored lists are read, since it works on their lengths. The decor getters
// use at(), which throws on a list that is too short. The two lists of unlocked things are left
// out because their length varies with what the player owns.
void GameDataSave::CompleteLists() {
  const GameDataSave defaults;
  Complete(listSkinProgress, defaults.listSkinProgress);
  Complete(listDecorItemUnlock, defaults.listDecorItemUnlock);
  Complete(listDecorItemUnlockMax, defaults.listDecorItemUnlockMax);
  Complete(listDecorPrice, defaults.listDecorPrice);
  Complete(listDecorName, defaults.listDecorName);
}

}  // namespace nine
