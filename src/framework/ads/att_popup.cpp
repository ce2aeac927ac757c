#include "framework/ads/att_popup.h"

#include "engine/device/device.h"
#include "services/host_service.h"

namespace nine::inline Quorvel {
namespace {

constexpr char kShownKey[] = "ShowedATT";

}  // namespace

void ATTPopup::Describe(Fields& fields) { fields.Optional("attPreObject", attPreObject); }

bool ATTPopup::CheckATTReadly(Callback<> callBack) {
  if (!Host().OffersConsentPrompt() || Preferences().GetInt(kShownKey) == 1) return false;
  nextAction.push_back(std::move(callBack));
  if (attPreObject) attPreObject->SetActive(true);
  return true;
}

void ATTPopup::NextClick() {
  if (attPreObject) attPreObject->SetActive(false);
  Preferences().SetInt(kShownKey, 1);
  for (const Callback<>& action : std::exchange(nextAction, {})) action();
}

}  // namespace nine::inline Quorvel
