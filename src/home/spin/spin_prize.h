// What the sectors of the lucky wheel hold, by the remote record and by what the player already owns.
#pragma once

#include <vector>

namespace nine {

// As the remote record numbers them.
enum class SpinPrizeType { Coins, Diamonds, FirstSkin, SecondSkin };

struct SpinPrize {
  // A skin that is already owned turns into coins.
  static SpinPrize Of(int type, int value);

  bool IsSkin() const { return type == SpinPrizeType::FirstSkin || type == SpinPrizeType::SecondSkin; }
  int SkinId() const;

  SpinPrizeType type = SpinPrizeType::Coins;
  int amount = 0;
};

// The sector that a roll from 0 to 99 wins: the first, if the percentages add up to no more than the roll.
int SectorForRoll(const std::vector<float>& percentages, int roll);

}  // namespace nine
