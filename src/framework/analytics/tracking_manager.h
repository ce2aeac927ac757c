// The one way out for analytics:
//
//   TrackingManager::Instance().TrackEvent("SkinTracking", {{"Unlock", std::to_string(id)}});
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/analytics/analytic_back_ends.h"
#include "framework/analytics/analytic_id.h"
#include "framework/singletons/singleton.h"

namespace nine::inline Quorvel {

class TrackingManager final : public SceneSingleton<TrackingManager> {
 public:
  void Describe(Fields& fields) override;

  void TrackEvent(std::string_view eventName, const AnalyticParameters& parameters = {});
  void TrackAttributionEvent(AttributionEventToken event);

  // "screen_appear".
  void TrackScreen(ScreenID screen);
  // "screen_follow": that button was pressed on that screen.
  void TrackButton(ScreenID screen, ButtonID button);

  bool IsInited() const { return isInited; }

 private:
  using BackEnds = std::vector<std::unique_ptr<IAnalytic>>;

  void OnStart() override { InitTracking(); }
  void OnFocus(bool focused) override;
  void InitTracking();

  bool useAnalytics = true;
  bool useAttribution = true;

  BackEnds analytics;
  BackEnds limitedAnalytics;  // These get the attribution events.
  bool isInited = false;
};

}  // namespace nine::inline Quorvel
