/*
 * Fills a mode's card from the player's record and the remote price list. CheckUnlockMode redraws
 * the whole card, on enabling and whenever the hub calls it, and ends in UpdateProgress, which
 * compares the diamonds held with the price. The card only displays: charging and unlocking are
 * done by its owner, which then calls Celebrate.
 */
#include "home/mode_select/item_select_mode_controller.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "framework/remote_config/remote_config_holder.h"

namespace nine {
namespace {

constexpr float kFullBarWidth = 205;

}  // namespace

void ItemSelectModeController::Describe(Fields& fields) {
  fields.Required("modeGameType", modeGameType);
  fields.Required("button", button);
  fields.Required("lockObject", lockObject);
  fields.Required("infoLockText", infoLockText);
  fields.Required("unlockedObject", unlockedObject);
  fields.Required("winCountText", winCountText);
  fields.Required("loseCountText", loseCountText);
  fields.Required("fillProgressImage", fillProgressImage);
  fields.Required("progressValueText", progressValueText);
  fields.Required("affordableMark", affordableMark);
  fields.Required("unlockEffect", unlockEffect);
}

bool ItemSelectModeController::IsLocked() const {
  // Rope Rescue counts as open whatever the record says.
  return modeGameType != ModeGameType::RopeRescue && !GameData::I().Unlocked(modeGameType);
}

int ItemSelectModeController::Price() const {
  // The config list is indexed by mode, and at() throws if it is too short.
  return RemoteConfigHolder::Instance().selectModeConfig.diamondUnlock.at(size_t(modeGameType));
}

void ItemSelectModeController::CheckUnlockMode() {
  lockObject->SetActive(IsLocked());
  unlockedObject->SetActive(!IsLocked());
  infoLockText->SetText(fmt::format("UNLOCK WITH {} DIAMONDS", Price()));
  winCountText->SetText(std::to_string(GameData::I().Level(modeGameType)));
  loseCountText->SetText(std::to_string(GameData::I().Losses(modeGameType)));
  UpdateProgress();
}

void ItemSelectModeController::Celebrate() {
  node->Punch(0.1f).InRealTime();
  unlockEffect->SetActive(true);
  constexpr float kEffectSeconds = 2;
  After(kEffectSeconds, [this] { unlockEffect->SetActive(false); });
}

void ItemSelectModeController::UpdateProgress() {
  // A negative balance is shown as 0 and cannot give the bar a negative width.
  const int diamonds = std::max(GameData::I().Diamond(), 0);
  const bool isAffordable = diamonds >= Price();
  progressValueText->SetText(fmt::format("{}/{}", diamonds, Price()));
  // With 50 diamonds of 200 the bar is 205 * 0.25 = 51.25 wide. A price of 0 is always affordable,
  // so the division is never reached with it.
  fillProgressImage->GetBox().SetWidth(kFullBarWidth * (isAffordable ? 1 : float(diamonds) / float(Price())));
  affordableMark->SetActive(isAffordable);
}

}  // namespace nine
