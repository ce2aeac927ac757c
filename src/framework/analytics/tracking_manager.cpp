/*
 * Routes events to two separate lists of back-ends, one for ordinary events and one for
 * attribution events. InitTracking fills them at the start as the two switches allow; before that
 * both are empty, and an event reaches nobody. Screen, button and focus reports all pass through
 * TrackEvent.
 */
#include "framework/analytics/tracking_manager.h"

#include "services/service_settings.h"

namespace nine::inline Quorvel {

void TrackingManager::Describe(Fields& fields) {
  fields.Optional("useAnalytics", useAnalytics);
  fields.Optional("useAttribution", useAttribution);
}

void TrackingManager::InitTracking() {
  if (useAnalytics) analytics.emplace_back(std::make_unique<ServiceAnalytics>())->Init();
  if (useAttribution) limitedAnalytics.emplace_back(std::make_unique<AttributionAnalytics>())->Init();
  isInited = true;
}

void TrackingManager::TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) {
  for (const auto& backEnd : analytics) backEnd->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackAttributionEvent(AttributionEventToken event) {
  const auto& tokens = OutsideSettings().attributionTokens;
  // The settings map the event's name to the service's token; an event without an entry there is
  // dropped silently.
  const auto token = tokens.find(std::string(NameOf(event)));
  if (token == tokens.end()) return;
  for (const auto& backEnd : limitedAnalytics) backEnd->TrackEvent(token->second, {});
}

void TrackingManager::TrackScreen(ScreenID screen) { TrackEvent("screen_appear", {{"screenID", screen}}); }

// The screen's name is the parameter's key here and the button its value, whereas TrackScreen uses
// a fixed key.
void TrackingManager::TrackButton(ScreenID screen, ButtonID button) {
  TrackEvent("screen_follow", {{NameOf(screen), button}});
}

// A window that loses the focus is as near as a desktop comes to a phone's sending the game to the
// background.
void TrackingManager::OnFocus(bool focused) {
  TrackEvent(focused ? "app_back" : "app_ignore");
  if (!focused) TrackEvent("app_left");
}

}  // namespace nine::inline Quorvel
