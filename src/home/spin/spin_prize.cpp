/*
 * Settles what a wheel sector pays at this moment, swapping a skin the player already owns for
 * coins, and finds the sector that a percentage roll hits.
 */
#include "home/spin/spin_prize.h"

#include "core/data/game_data.h"
#include "framework/remote_config/remote_config_holder.h"

namespace nine {
namespace {

constexpr int kFirstSkinId = 3;
constexpr int kSecondSkinId = 16;

}  // namespace

SpinPrize SpinPrize::Of(int type, int value) {
  const SpinPrize prize{SpinPrizeType(type), value};
  // IsSkin has to come first, since SkinId gives the second skin's id for coins and diamonds too.
  if (!prize.IsSkin() || !GameData::I().CheckSkinUnlock(prize.SkinId())) return prize;
  return {SpinPrizeType::Coins, RemoteConfigHolder::Instance().spinConfig.coinOnUnlockedSkin};
}

int SpinPrize::SkinId() const { return type == SpinPrizeType::FirstSkin ? kFirstSkinId : kSecondSkinId; }

int SectorForRoll(const std::vector<float>& percentages, int roll) {
  float bound = 0;
  for (size_t sector = 0; sector < percentages.size(); ++sector) {
    // Percentages of 50, 30 and 20 give bounds of 50, 80 and 100, so a roll of 50 wins sector 1.
    bound += percentages[sector];
    if (float(roll) < bound) return int(sector);
  }
  return 0;
}

}  // namespace nine
