/*
 * Counts wins in the stored record and animates the bar from the old share to the new.
 * CheckSkinCompleteProgress must run first, since it sets the before and after that
 * UpdatePercentFillSkinComplete plays; Redeem ends a full bar.
 */
#include "core/flow/skin_progress_bar.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"

namespace nine {
namespace {

constexpr int kWinsToFill = GameConfig::MaxCountCompleteSkinLevel;

constexpr float kCountDelay = 0.25f;
constexpr float kCountSeconds = 0.5f;
constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 1;

void Store(int wins, int winsShown) {
  GameData::I().SetCountCompleteSkinInLevel(wins);
  GameData::I().SetPreviousCountCompleteSkinInLevel(winsShown);
}

}  // namespace

void SkinProgressBar::Describe(Fields& fields) {
  fields.Required("coverSkinCompleteImage", coverSkinCompleteImage);
  fields.Required("skinCompleteFillImage", skinCompleteFillImage);
  fields.Required("skinCompleteProgressText", skinCompleteProgressText);
}

bool SkinProgressBar::CheckSkinCompleteProgress() {
  const GameData& record = GameData::I();
  // A count that has reached the goal starts again from 0. If five wins were needed, a stored 3
  // would give 0.6 before and 0.8 after, and a stored 4 would fill the bar.
  const int counted = record.CountCompleteSkinInLevel() < kWinsToFill ? record.CountCompleteSkinInLevel() : 0;
  const int shown = std::min(record.PreviousCountCompleteSkinInLevel(), counted);
  const bool fills = counted + 1 == kWinsToFill;
  if (!fills) Store(counted + 1, shown + 1);

  before = float(shown) / kWinsToFill;
  after = float(counted + 1) / kWinsToFill;
  skinCompleteFillImage->SetFill(before);
  ShowPercent(before);
  return fills;
}

Routine SkinProgressBar::UpdatePercentFillSkinComplete() {
  coverSkinCompleteImage->SetActive(true);
  TweenValue(before, after, kCountSeconds, [this](float share) { ShowPercent(share); })
      .Delay(kCountDelay)
      .Linear()
      .InRealTime();
  co_await skinCompleteFillImage->FillTo(after, kFillSeconds).Delay(kFillDelay).Linear().InRealTime();
  // A full bar keeps its cover lit until Redeem.
  if (after < 1) coverSkinCompleteImage->SetActive(false);
}

void SkinProgressBar::Redeem() {
  Store(kWinsToFill, kWinsToFill);
  coverSkinCompleteImage->SetActive(false);
  skinCompleteFillImage->SetFill(0);
  ShowPercent(0);
}

void SkinProgressBar::ShowPercent(float share) {
  // The fraction is cut off, not rounded: two thirds reads 66%.
  skinCompleteProgressText->SetText(std::to_string(int(share * 100)) + "%");
}

}  // namespace nine
