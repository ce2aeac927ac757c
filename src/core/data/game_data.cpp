/*
 * Holds the player's record, checks what is read from it and has it saved after changes. Stored
 * values are brought into range when they are read, so a damaged save cannot send an index outside
 * a table. Rewards can be paid in two steps: Promise puts the amount in the file at once, and
 * Deliver later moves it into the balance in memory.
 */
#include "core/data/game_data.h"

#include <algorithm>

#include "core/data/game_config.h"
#include "framework/save/save_game_manager.h"
#include "framework/utils/json_record.h"
#include "framework/utils/utils.h"
#include "platform/log.h"

namespace nine {
namespace {

// More than anybody will reach, and far enough from the limit of int for a mode's arithmetic.
constexpr int kHighestCount = 1'000'000;
constexpr size_t kPlayerNumberDigits = 3;

int IndexOr(int stored, int count, int fallback) { return stored >= 0 && stored < count ? stored : fallback; }

ItemGameType AsItem(int stored) { return ItemGameType(IndexOr(stored, kItemGameTypeCount, 0)); }

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

void GameData::OnCreate() {
  ManualSceneSingleton::OnCreate();
  // A second instance stops here, before it can register itself or load.
  if (&I() != this) return;
  // Has to come before Load, so that the manager knows whom to give the stored record.
  RegisterSaveData();
  SaveGameManager::I().Load();
}

// A last try for a change that the disk refused.
void GameData::OnQuit() { SaveGameManager::I().Save(); }

// Writes balances as if all promises were delivered: with 100 coins and 50 promised, the file says
// 150 while the balance stays 100. Quitting before Deliver loses nothing.
std::string GameData::GetData() const {
  GameDataSave settled = data;
  settled.coin = SaturateToInt(data.coin + promised[size_t(Currency::Coin)]);
  settled.diamond = SaturateToInt(data.diamond + promised[size_t(Currency::Diamond)]);
  return ToJson(settled);
}

void GameData::SetData(std::string_view stored) {
  data = {};
  // The stored balances already include what was promised, so keeping this would pay it twice.
  promised = {};
  FromJson(stored, data);
  data.CompleteLists();
}

void GameData::OnAllDataLoaded() {
  LogInfo("All Data Loaded!!!");
  AnnounceLoaded(this);
}

void GameData::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData("GameDataSave", this); }

// While saves are held, the change is only marked and nothing is written.
void GameData::Save() {
  dataChanged = true;
  if (heldSaves == 0) SaveGameManager::I().Save();
}

// -5 gives 0, and 2,000,000 gives 1,000,000.
int GameData::Count(int stored) { return std::clamp(stored, 0, kHighestCount); }

// "42" is accepted; "", "1234" and "4a" give the default of a new record. The result is a
// reference, and for an accepted number it refers to the record itself.
const std::string& GameData::NumberIndexPlayer() const {
  static const std::string kUsual = GameDataSave().numberIndexPlayer;
  const std::string& stored = data.numberIndexPlayer;
  const bool isNumber = !stored.empty() && stored.size() <= kPlayerNumberDigits &&
                        stored.find_first_not_of("0123456789") == std::string::npos;
  return isNumber ? stored : kUsual;
}

int GameData::IndexFlag() const { return IndexOr(data.indexFlag, GameConfig::kFlagCount, 0); }

// The sum is made in 64 bits and then limited, so a large amount cannot wrap around.
void GameData::AddCoin(int64_t amount) { SetCoin(SaturateToInt(data.coin + amount)); }

void GameData::AddDiamond(int64_t amount) { SetDiamond(SaturateToInt(data.diamond + amount)); }

bool GameData::SpendCoin(int price) { return Spend(data.coin, price); }

bool GameData::SpendDiamond(int price) { return Spend(data.diamond, price); }

void GameData::Promise(Currency currency, int64_t amount) {
  promised[size_t(currency)] += amount;
  Save();
}

// The file already says so.
void GameData::Deliver(Currency currency, int64_t amount) {
  // Never more than is still promised: of 80 with 50 promised, 50 arrive. After SetData has
  // cleared the promises, a late delivery adds nothing.
  amount = std::min(amount, promised[size_t(currency)]);
  promised[size_t(currency)] -= amount;
  int& balance = currency == Currency::Coin ? data.coin : data.diamond;
  balance = SaturateToInt(balance + amount);
}

// Prices come from remote records and from the save file. One below zero would pay the buyer, so it costs
// nothing, and what costs nothing is had even on a balance that a damaged save left below zero.
bool GameData::Spend(int& balance, int price) {
  if (price <= 0) return true;
  // Coins or diamonds promised but not yet delivered do not count towards the price.
  if (balance < price) return false;
  Store(balance, SaturateToInt(int64_t(balance) - price));
  return true;
}

ModeGameType GameData::GameMode() const {
  return ModeGameType(IndexOr(data.gameModeSelected, kModeCount, 0));
}

int GameData::Level(ModeGameType mode) const {
  const int level = Count(data.Of(mode).level);
  // Rope levels end at 39, so a stored 45 reads as 39. The record itself keeps 45.
  return mode == RopeRescue ? std::min(level, GameConfig::kRopeLevelCount - 1) : level;
}

ItemGameType GameData::ItemGameUse(ModeGameType mode) const { return AsItem(data.Of(mode).itemGameUse); }

ItemGameType GameData::SkillModeBattleSelected() const { return AsItem(data.skillModeBattleSelected); }

bool GameData::CheckSkillModeBattleUnlock(ItemGameType type) const {
  return Holds(data.listSkillModeBattleUnlocked, int(type));
}

void GameData::UnlockSkillModeBattle(ItemGameType type) {
  // Keeps the list free of duplicates and spares a save.
  if (CheckSkillModeBattleUnlock(type)) return;
  data.listSkillModeBattleUnlocked.push_back(int(type));
  Save();
}

// An id without a hero, such as 11, reads as 0, in line with HeroIndex. CheckSkinUnlock takes ids
// as they are, so such a skin can still be owned.
int GameData::SkinSelectedID() const { return IndexOr(data.skinSelectedID, GameConfig::kHeroCount, 0); }

bool GameData::CheckSkinUnlock(int id) const { return Holds(data.listSkinUnlocked, id); }

void GameData::UnlockSkin(int id) {
  if (CheckSkinUnlock(id)) return;
  data.listSkinUnlocked.push_back(id);
  Save();
}

void GameData::LockSkin(int id) {
  // Removes every copy of the id, and saves only if there was one.
  if (std::erase(data.listSkinUnlocked, id) > 0) Save();
}

void GameData::SetListSkinProgress(std::vector<int> value) {
  data.listSkinProgress = std::move(value);
  data.CompleteLists();
  Save();
}

// A count, so the full kDecorItemCount is allowed. CurrentDecorItem is an index and has to stay
// below it; out of range it gives -1.
int GameData::DecorItemNum() const { return std::clamp(data.decorItemNum, 0, GameDataSave::kDecorItemCount); }

int GameData::CurrentDecorItem() const {
  return IndexOr(data.currentDecorItem, GameDataSave::kDecorItemCount, -1);
}

}  // namespace nine
