/*
 * Holds back start-up callers while the consent panel is up: CheckATTReadly queues their callbacks
 * and shows the panel, and NextClick hides it, stores that it was shown and runs the queue.
 */
#include "framework/ads/att_popup.h"

#include "engine/device/device.h"
#include "services/host_service.h"

namespace nine::inline Quorvel {
namespace {

constexpr char kShownKey[] = "ShowedATT";

}  // namespace

void ATTPopup::Describe(Fields& fields) {
  fields.Required("attPreObject", attPreObject);
  fields.Required("nextBtn", nextBtn);
}

void ATTPopup::OnStart() { nextBtn->OnClick(this, &ATTPopup::NextClick); }

bool ATTPopup::CheckATTReadly(Callback<> callBack) {
  if (!Host().OffersConsentPrompt() || Preferences().GetInt(kShownKey) == 1) return false;
  nextAction.push_back(std::move(callBack));
  attPreObject->SetActive(true);
  return true;
}

void ATTPopup::NextClick() {
  attPreObject->SetActive(false);
  Preferences().SetInt(kShownKey, 1);
  // The queue is emptied before the calls, so an action that queues another callback does not
  // disturb this loop.
  for (const Callback<>& action : std::exchange(nextAction, {})) action();
}

}  // namespace nine::inline Quorvel
