/*
 * Fills one leaf of the reward calendar and marks it as claimed or due. The caller decides both
 * states and whether the skin counts as new; the leaf only chooses which of its parts to show.
 */
#include "home/daily_reward/daily_reward_day.h"

#include <fmt/core.h>

namespace nine {

void DailyRewardDay::Describe(Fields& fields) {
  fields.Required("blackObject", blackObject);
  fields.Required("canGetObj", canGetObj);
  fields.Required("dayTxt", dayTxt);
  fields.Required("skinDay", skinDay);
  fields.Required("skinImg", skinImg);
  fields.Required("coinDay", coinDay);
  fields.Required("coinTxt", coinTxt);
  fields.Required("diamonDay", diamonDay);
  fields.Required("diamonTxt", diamonTxt);
}

void DailyRewardDay::ShowGift(std::string title, const DailyRewardConfig::Gift& gift, Sprite newSkin,
                              bool isLast) {
  dayTxt->SetText(std::move(title));
  coinTxt->SetText(fmt::format("+{}", gift.coin));
  diamonTxt->SetText(fmt::format("+{}", gift.diamond));
  skinImg->SetSprite(newSkin);

  // A middle day with a new skin and 500 coins shows only the skin, though the coins are still
  // part of the gift. The last leaf shows both, and an amount of zero stays hidden anywhere.
  const bool showsMoney = isLast || !newSkin;
  skinDay->SetActive(bool(newSkin));
  coinDay->SetActive(showsMoney && gift.coin > 0);
  diamonDay->SetActive(showsMoney && gift.diamond > 0);
}

void DailyRewardDay::Mark(bool isClaimed, bool isDue) {
  blackObject->SetActive(isClaimed);
  canGetObj->SetActive(isDue);
}

}  // namespace nine
