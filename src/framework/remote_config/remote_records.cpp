#include "framework/remote_config/remote_records.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/utils/json_record.h"
#include "framework/utils/utils.h"

namespace nine::inline Quorvel {

void RemoteGameConfig::Describe(RecordFields& fields) {
  fields.Field("ShowInterSpl", showInterSpl);
  fields.Field("NoInternetBlock", noInternetBlock);
  fields.Field("CoinGetInReward", coinGetInReward);
  fields.Field("DiamondGetInReward", diamondGetInReward);
  fields.Field("MultipleDiamondWin", multipleDiamondWin);
  fields.Field("MaxCoinPig", maxCoinPig);
  fields.Field("CoinCollectBattle", coinCollectBattle);
  constexpr int kDearestCoin = 10'000;  // So that a level's haul, with its bonus, fits an int.
  coinCollectBattle = std::clamp(coinCollectBattle, 0, kDearestCoin);
  fields.Field("CoinCollectNewSkin", coinCollectNewSkin);
  fields.Field("UseBossRGLSFX", useBossRGLSFX);
  fields.Field("BoosterItemPrice", boosterItemPrice);
  fields.Field("MaxTimePlayZombie", maxTimePlayZombie);
  fields.Field("UseAdsSkin", useAdsSkin);
}

float RemoteGameConfig::PiggyFill(int coins) const {
  return std::clamp(float(coins) / float(std::max(maxCoinPig, 1)), 0.f, 1.f);
}

void SpinConfig::Describe(RecordFields& fields) {
  fields.Field("TimeResetSpin", timeResetSpin);
  fields.Field("ListValueSpin", listValueSpin);
  fields.Field("ListTypeSpin", listTypeSpin);
  fields.Field("ListPercentageSpin", listPercentageSpin);
  fields.Field("CoinOnUnlockedSkin", coinOnUnlockedSkin);
}

void DailyRewardConfig::Describe(RecordFields& fields) {
  for (int day = 1; Gift & gift : days) {
    fields.Field(fmt::format("DailySkinDay{}", day), gift.skin);
    fields.Field(fmt::format("DailyCoinDay{}", day), gift.coin);
    fields.Field(fmt::format("DailyDiamonDay{}", day), gift.diamond);
    ++day;
  }
}

DailyRewardConfig::Gift DailyRewardConfig::Day(int index) const { return EntryOr(days, index); }

void SelectModeConfig::Describe(RecordFields& fields) {
  static constexpr std::array kPriceKeys = {
      "DiamondUnlockRedGreenLight", "DiamondUnlockTugOfWar",   "DiamondUnlockGlassBridge",
      "DiamondUnlockDalgonaCandy",  "DiamondUnlockMarbles",    "DiamondUnlockBattle",
      "DiamondUnlockZombieAtk",     "DiamondUnlockRopeRescue", "DiamondUnlockRunSausage",
  };
  for (size_t mode = 0; mode < kPriceKeys.size(); ++mode) fields.Field(kPriceKeys[mode], diamondUnlock[mode]);
  fields.Field("ZombieModeDayUnlock", zombieModeDayUnlock);
  fields.Field("RescueModeDayUnlock", rescueModeDayUnlock);
}

void SkinShopConfig::Describe(RecordFields& fields) {
  fields.Field("ListTotalSkin", listTotalSkin);
  fields.Field("ListSkinRandompage1", listSkinRandompage[0]);
  fields.Field("ListSkinRandompage2", listSkinRandompage[1]);
  fields.Field("ListSkinRandompage3", listSkinRandompage[2]);
  fields.Field("ListSkinRandompage4", listSkinRandompage[3]);
  fields.Field("ListPirceRandom", listPirceRandom);
  fields.Field("DiamondUnlockSkin", diamondUnlockSkin);
  fields.Field("SkinProgress", skinProgress);
}

void SpinItemIngameConfig::Describe(RecordFields& fields) {
  fields.Field("DiamondSpin", diamondSpin);
  fields.Field("LevelShow", levelShow);
}

void PredictionChurn::Describe(RecordFields& fields) {
  fields.Field("usePopup", usePopup);
  fields.Field("diamondCount", diamondCount);
  fields.Field("moneyCount", moneyCount);
}

void DiamondSkin::Describe(RecordFields& fields) {
  fields.Field("DiamondSkinPrices", diamondSkinPrices);
  fields.Field("CoinSkinPrices", coinSkinPrices);
  fields.Field("AdsSkinPrices", adsSkinPrices);
}

}  // namespace nine::inline Quorvel
