/*
 * Ties the fields of each remote record to their JSON keys and repairs unusable numbers on the
 * way. The same Describe serves FromJson and ToJson, so the shipped defaults, the defaults given
 * to the provider and the fetched records share one set of keys. Those keys must match the JSON
 * letter for letter, odd spellings included. Values that pass through Field alone are taken as
 * they come.
 */
#include "framework/remote_config/remote_records.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/utils/json_record.h"
#include "framework/utils/utils.h"

namespace nine::inline Quorvel {
namespace {

// Prices, prizes and chances below zero would pay for a purchase, take away a prize or upset a wheel. A
// damaged record's are read as zero.
template <class Number>
void Amount(RecordFields& fields, std::string_view key, Number& amount) {
  fields.Field(key, amount);
  // Has to follow Field, which may have just put a new value here: -5 becomes 0 and 30 stays 30.
  amount = std::max(amount, Number(0));
}

template <class Number>
void Amounts(RecordFields& fields, std::string_view key, std::vector<Number>& amounts) {
  fields.Field(key, amounts);
  // Raises bad entries instead of removing them, because readers go by position: 10, -3, 5 becomes
  // 10, 0, 5.
  for (Number& amount : amounts) amount = std::max(amount, Number(0));
}

}  // namespace

void RemoteGameConfig::Describe(RecordFields& fields) {
  fields.Field("ShowInterSpl", showInterSpl);
  fields.Field("NoInternetBlock", noInternetBlock);
  Amount(fields, "CoinGetInReward", coinGetInReward);
  Amount(fields, "DiamondGetInReward", diamondGetInReward);
  fields.Field("MultipleDiamondWin", multipleDiamondWin);
  Amount(fields, "MaxCoinPig", maxCoinPig);
  fields.Field("CoinCollectBattle", coinCollectBattle);
  constexpr int kDearestCoin = 10'000;  // So that a level's haul, with its bonus, fits an int.
  // A value of 25,000 is read as 10,000, and -1 as 0.
  coinCollectBattle = std::clamp(coinCollectBattle, 0, kDearestCoin);
  Amount(fields, "CoinCollectNewSkin", coinCollectNewSkin);
  fields.Field("UseBossRGLSFX", useBossRGLSFX);
  Amount(fields, "BoosterItemPrice", boosterItemPrice);
  fields.Field("MaxTimePlayZombie", maxTimePlayZombie);
  fields.Field("UseAdsSkin", useAdsSkin);
}

float RemoteGameConfig::PiggyFill(int coins) const {
  // The limit may be zero, so the divisor is at least 1. The division is in float: 500 coins of
  // 2,000 give 0.25, where integers would give 0. An overfull bank stays at 1.
  return std::clamp(float(coins) / float(std::max(maxCoinPig, 1)), 0.f, 1.f);
}

void SpinConfig::Describe(RecordFields& fields) {
  Amount(fields, "TimeResetSpin", timeResetSpin);
  Amounts(fields, "ListValueSpin", listValueSpin);
  // These are codes, not amounts, so an unknown or negative one reaches the reader unchanged.
  fields.Field("ListTypeSpin", listTypeSpin);
  Amounts(fields, "ListPercentageSpin", listPercentageSpin);
  Amount(fields, "CoinOnUnlockedSkin", coinOnUnlockedSkin);
}

void DailyRewardConfig::Describe(RecordFields& fields) {
  // The keys count days from 1 and the array from 0: days[0] is filled from DailyCoinDay1 and
  // days[6] from DailyCoinDay7.
  for (int day = 1; Gift & gift : days) {
    fields.Field(fmt::format("DailySkinDay{}", day), gift.skin);
    Amount(fields, fmt::format("DailyCoinDay{}", day), gift.coin);
    Amount(fields, fmt::format("DailyDiamonDay{}", day), gift.diamond);
    ++day;
  }
}

DailyRewardConfig::Gift DailyRewardConfig::Day(int index) const { return EntryOr(days, index); }

void SelectModeConfig::Describe(RecordFields& fields) {
  // A key's position is the mode's number: DiamondUnlockDalgonaCandy, at position 3, fills
  // diamondUnlock[3]. The loop runs over the keys, so one more key needs a longer diamondUnlock
  // too, or it would write past the end.
  static constexpr std::array kPriceKeys = {
      "DiamondUnlockRedGreenLight", "DiamondUnlockTugOfWar",   "DiamondUnlockGlassBridge",
      "DiamondUnlockDalgonaCandy",  "DiamondUnlockMarbles",    "DiamondUnlockBattle",
      "DiamondUnlockZombieAtk",     "DiamondUnlockRopeRescue", "DiamondUnlockRunSausage",
  };
  for (size_t mode = 0; mode < kPriceKeys.size(); ++mode)
    Amount(fields, kPriceKeys[mode], diamondUnlock[mode]);
  fields.Field("ZombieModeDayUnlock", zombieModeDayUnlock);
  fields.Field("RescueModeDayUnlock", rescueModeDayUnlock);
}

void SkinShopConfig::Describe(RecordFields& fields) {
  fields.Field("ListTotalSkin", listTotalSkin);
  // Page 1 in the key is element 0 of the array.
  fields.Field("ListSkinRandompage1", listSkinRandompage[0]);
  fields.Field("ListSkinRandompage2", listSkinRandompage[1]);
  fields.Field("ListSkinRandompage3", listSkinRandompage[2]);
  fields.Field("ListSkinRandompage4", listSkinRandompage[3]);
  Amounts(fields, "ListPirceRandom", listPirceRandom);
  Amount(fields, "DiamondUnlockSkin", diamondUnlockSkin);
  Amounts(fields, "SkinProgress", skinProgress);
}

void SpinItemIngameConfig::Describe(RecordFields& fields) {
  Amount(fields, "DiamondSpin", diamondSpin);
  fields.Field("LevelShow", levelShow);
}

// These keys begin with a small letter, unlike those of the other records.
void PredictionChurn::Describe(RecordFields& fields) {
  fields.Field("usePopup", usePopup);
  Amount(fields, "diamondCount", diamondCount);
  Amount(fields, "moneyCount", moneyCount);
}

// The three lists are read separately and may differ in length, so a skin id inside one can lie
// outside another.
void DiamondSkin::Describe(RecordFields& fields) {
  Amounts(fields, "DiamondSkinPrices", diamondSkinPrices);
  Amounts(fields, "CoinSkinPrices", coinSkinPrices);
  Amounts(fields, "AdsSkinPrices", adsSkinPrices);
}

}  // namespace nine::inline Quorvel
