/*
 * Shows the seven-day calendar and pays out the day that is due. Opening it picks the buttons and
 * draws the leaves from the saved day index. A click leads to Claim, at once or after a watched
 * ad, which pays and marks the day in one save, redraws the leaves and starts the delayed close.
 * The `closing` routine doubles as the guard against a second claim while that runs.
 */
#include "home/daily_reward/pop_daily_reward_manager.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "core/flow/daily_reward_due.h"
#include "core/flow/purse.h"
#include "framework/ads/api.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/toast_mgr.h"

namespace nine {
namespace {

constexpr int kDayCount = DailyRewardConfig::kDayCount;
constexpr float kPlainClaimAfterSeconds = 3;
constexpr float kAdmireSeconds = 1.5f;

DailyRewardConfig::Gift GiftOf(int day) { return RemoteConfigHolder::Instance().dailyRewardConfig.Day(day); }
int NextDay() { return GameData::I().IndexOfDayDaily(); }
int GetSkinId(int day) { return GiftOf(day).skin; }
int64_t GetCoin(int day) { return GiftOf(day).coin; }
int64_t GetDiamon(int day) { return GiftOf(day).diamond; }
// An id of 0 means no skin, and a skin already owned does not count as new. The answer therefore
// turns false as soon as the skin is unlocked.
bool BringsNewSkin(int day) { return GetSkinId(day) != 0 && !GameData::I().CheckSkinUnlock(GetSkinId(day)); }
std::string GetDayName(int day) {
  return day >= 0 && day < kDayCount ? fmt::format("Day {}", day + 1) : "Day XXX";
}

}  // namespace

void PopDailyRewardManager::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("skinIcons", skinIcons);
  fields.Required("listBtn", listBtn);
  fields.Required("claimButton", claimButton);
  fields.Required("claimX2Button", claimX2Button);
  fields.Required("getstkinBtn", getstkinBtn);
  fields.Required("confetti", confetti);

  // The order in which the leaves are found is their order in the calendar: the first is day index
  // 0, shown as "Day 1". CheckCollectInDay indexes this list up to kDayCount, hence the exact
  // count required below.
  days = node->GetAllBelow<DailyRewardDay>();
  if (days.size() != kDayCount) fields.Fail("days", "needs a DailyRewardDay for each of the seven days");
}

void PopDailyRewardManager::OnCreate() {
  claimButton->OnClick(this, &PopDailyRewardManager::ClaimClick);
  getstkinBtn->OnClick(this, &PopDailyRewardManager::ClaimClick);
  claimX2Button->OnClick(this, &PopDailyRewardManager::ClaimX2Click);
}

void PopDailyRewardManager::OnEnable() {
  confetti->SetActive(false);
  ShowBtnOnHasSkin();
  ShowDaily();
  listBtn->SetActive(true);
  API::Instance().HideBanner();
}

void PopDailyRewardManager::CheckCollectInDay() {
  for (int day = 0; day < kDayCount; ++day) {
    DailyRewardDay& leaf = *days[size_t(day)];
    // A finished calendar keeps its last hero in view while it closes.
    if (NextDay() < kDayCount)
      leaf.ShowGift(GetDayName(day), GiftOf(day), GetImgSkin(day), day == kDayCount - 1);
    // With a next day of 2, leaves 0 and 1 are shaded, and leaf 2 is framed only if a reward is
    // due now.
    leaf.Mark(day < NextDay(), day == NextDay() && IsDailyRewardDue());
  }
}

Sprite PopDailyRewardManager::GetImgSkin(int day) const {
  // An empty sprite tells the leaf to show the day's money instead, also when the skin is already
  // owned.
  return BringsNewSkin(day) ? skinIcons->LoadIcon(GetSkinId(day)) : Sprite();
}

// A new skin offers its own button alone. On other days the doubled claim is there at once and the
// plain one follows after three seconds.
void PopDailyRewardManager::ShowBtnOnHasSkin() {
  const bool isSkinDay = BringsNewSkin(NextDay());
  getstkinBtn->node->SetActive(isSkinDay);
  claimX2Button->node->SetActive(!isSkinDay);
  claimButton->node->SetActive(false);
  if (!isSkinDay) ShowBtn();
}

Routine PopDailyRewardManager::ShowBtn() {
  co_await Seconds(kPlainClaimAfterSeconds);
  claimButton->node->SetActive(true);
}

void PopDailyRewardManager::ClaimX2Click() {
  if (closing.IsRunning()) return;
  const auto doubleIfWatched = [this](bool watched) {
    // An ad that was not watched to the end pays nothing and leaves the calendar open for another
    // try.
    if (watched) Claim(2);
  };
  API::Instance().ShowReward({this, doubleIfWatched}, RewardPlaceID::X2DailyReward);
}

// With nothing due it only closes: the calendar has no other way out.
void PopDailyRewardManager::Claim(int multiplier) {
  // Checked again here, because a claim may arrive from an ad that began before the calendar
  // started closing.
  if (closing.IsRunning()) return;
  listBtn->SetActive(false);
  if (IsDailyRewardDue()) {
    // In one save, so that a day is never paid without being marked, nor marked without being paid.
    GameData::I().SaveTogether([&] {
      // Paid before the index moves, because the payment reads NextDay to find its gift. With
      // index 2, the gift of "Day 3" is paid and the index becomes 3.
      ClaimDaillyReward(multiplier);
      GameData::I().SetIndexOfDayDaily(NextDay() + 1);
      GameData::I().SetDayClamReward(DayOfYear());
    });
    // Redrawn after the save, so that the leaf just claimed falls below NextDay and is shaded.
    CheckCollectInDay();
    confetti->SetActive(true);
    Shot("SuccessReward");
  }
  // From here until the routine ends, further claims are turned away.
  closing = Close();
}

void PopDailyRewardManager::ClaimDaillyReward(int multiplier) {
  const int day = NextDay();
  // The multiplier applies to money alone: 500 coins become 1000, while a skin is given once.
  const int64_t coins = GetCoin(day) * multiplier;
  const int64_t diamonds = GetDiamon(day) * multiplier;
  if (coins > 0) GiveCoins(coins);
  if (diamonds > 0) {
    GameData::I().AddDiamond(diamonds);
    ToastMgr::Show(fmt::format("You got {} diamonds", diamonds));
  }
  // Asked before UnlockSkin, after which the same question would answer no.
  if (BringsNewSkin(day)) {
    GameData::I().UnlockSkin(GetSkinId(day));
    GameData::I().SetSkinSelectedID(GetSkinId(day));
    ToastMgr::Show(coins > 0 || diamonds > 0 ? "Unlock New Skin And Get Some Item" : "Unlock New Skin");
  }
  // Posted whatever the gift was, once money and skin are in place. Claim has not yet moved the
  // day index at this point.
  PostEvent(this, EventID::ChangeSkin);
  PostEvent(this, EventID::UpdateData);
}

// Leaves the result in view for a moment, then closes. The event goes out from the callback of
// CloseAnimated, not when the wait ends.
Routine PopDailyRewardManager::Close() {
  co_await RealSeconds(kAdmireSeconds);
  CloseAnimated([this] { PostEvent(this, EventID::CloseOtherPopupOnWin); });
}

}  // namespace nine
