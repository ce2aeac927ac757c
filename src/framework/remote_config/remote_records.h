// The economy's numbers, which a remote configuration can change. The values the game ships with are in
// assets/config/remote_defaults.json. A remote record starts from zeros, so any list here may be short and
// any number zero: read lists with EntryOr, and never divide by a field.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace nine {

class RecordFields;

inline namespace Quorvel {

struct RemoteGameConfig {
  void Describe(RecordFields& fields);

  // How full a piggy bank holding `coins` is, from 0 to 1.
  float PiggyFill(int coins) const;

  bool showInterSpl = false;
  bool noInternetBlock = false;
  int coinGetInReward = 0;     // Coins for a video.
  int diamondGetInReward = 0;  // Diamonds for a video, beside the one that every video earns.
  bool multipleDiamondWin = false;
  int maxCoinPig = 0;
  int coinCollectBattle = 0;  // The worth of a coin picked up in a level.
  int coinCollectNewSkin = 0;
  bool useBossRGLSFX = false;
  int boosterItemPrice = 0;  // Diamonds.
  int maxTimePlayZombie = 0;
  bool useAdsSkin = false;
};

// The lucky wheel. The lists go by sector.
struct SpinConfig {
  void Describe(RecordFields& fields);

  int timeResetSpin = 0;  // Hours between free spins.
  std::vector<int> listValueSpin;
  std::vector<int> listTypeSpin;  // 0 coins, 1 diamonds, 2 and 3 a skin.
  std::vector<float> listPercentageSpin;
  int coinOnUnlockedSkin = 0;  // Paid in place of a skin that is already owned.
};

struct DailyRewardConfig {
  static constexpr int kDayCount = 7;

  struct Gift {
    int skin = 0;  // 0 for none.
    int coin = 0;
    int diamond = 0;
  };

  void Describe(RecordFields& fields);

  // Days count from 0. A day outside the calendar gives nothing.
  Gift Day(int index) const;

  std::array<Gift, kDayCount> days;
};

struct SelectModeConfig {
  void Describe(RecordFields& fields);

  std::array<int, 9> diamondUnlock{};  // By the number of the ModeGameType.
  std::string zombieModeDayUnlock;
  std::string rescueModeDayUnlock;
};

struct SkinShopConfig {
  void Describe(RecordFields& fields);

  std::vector<int> listTotalSkin;                      // The skins that count towards the roulette's price.
  std::array<std::vector<int>, 4> listSkinRandompage;  // The skin of each cell, for pages 1 to 4.
  std::vector<int> listPirceRandom;                    // The roulette's price, by the number of skins owned.
  int diamondUnlockSkin = 0;
  std::vector<int> skinProgress;  // Videos needed, by skin id.
};

// The wheel of items that some modes offer before a level.
struct SpinItemIngameConfig {
  void Describe(RecordFields& fields);

  int diamondSpin = 0;
  int levelShow = 0;  // Offered once the mode's first-attempt marker has reached this.
};

// The free gift.
struct PredictionChurn {
  void Describe(RecordFields& fields);

  bool usePopup = false;
  int diamondCount = 0;
  int moneyCount = 0;
};

// What a hero costs on the home panel, by skin id.
struct DiamondSkin {
  void Describe(RecordFields& fields);

  std::vector<int> diamondSkinPrices;
  std::vector<int> coinSkinPrices;
  std::vector<int> adsSkinPrices;
};

// One of each record.
struct RemoteRecords {
  // Calls visit(key, record) for each, in the order in which they are registered and read.
  template <class Visitor>
  void ForEach(Visitor&& visit) {
    visit("GameConfig", gameConfig);
    visit("SpinConfig", spinConfig);
    visit("DailyRewardConfig", dailyRewardConfig);
    visit("SelectModeConfig", selectModeConfig);
    visit("SkinShopConfig", skinshopConfig);
    visit("SpinItemIngameConfig", spinItemIngameConfig);
    visit("PredictionChurn", predictionChurn);
    visit("DiamondSkin", diamondSkin);
  }

  RemoteGameConfig gameConfig;
  SpinConfig spinConfig;
  DailyRewardConfig dailyRewardConfig;
  SelectModeConfig selectModeConfig;
  SkinShopConfig skinshopConfig;
  SpinItemIngameConfig spinItemIngameConfig;
  PredictionChurn predictionChurn;
  DiamondSkin diamondSkin;
};

}  // namespace Quorvel
}  // namespace nine
