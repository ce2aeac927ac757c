/*
 * Sends one report at the start or hooks the node's Button, as trackingType decides, with the
 * TrackingManager as the way out.
 */
#include "framework/analytics/screen_analytics.h"

#include "engine/ui/button.h"
#include "framework/analytics/tracking_manager.h"

namespace nine::inline Quorvel {

void ScreenAnalytics::Describe(Fields& fields) {
  fields.Required("screenID", screenID);
  fields.Optional("trackingType", trackingType);
  // trackingType has to be described first, since its value decides whether buttonID is demanded.
  if (trackingType == TrackingType::Button) fields.Required("buttonID", buttonID);
}

void ScreenAnalytics::OnStart() {
  if (trackingType == TrackingType::Screen) return TrackingManager::Instance().TrackScreen(screenID);
  node->Get<Button>()->OnClick(this, [this] { TrackingManager::Instance().TrackButton(screenID, buttonID); });
}

}  // namespace nine::inline Quorvel
