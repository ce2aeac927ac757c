#include "framework/register.h"

#include "engine/scene/registry.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/api.h"
#include "framework/ads/app_open_ad_manager.h"
#include "framework/ads/att_popup.h"
#include "framework/ads/world_time_api.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/remote_config/push_messaging.h"
#include "framework/remote_config/remote_config_holder.h"

namespace nine {

void RegisterFramework(Registry& registry) {
  // The outside services.
  registry.Add<API, AdsManager, AppOpenAdManager, ATTPopup, WorldTimeAPI>();
  registry.Add<RemoteConfigHolder, PushMessaging, TrackingManager, TimePlayTracking>();

  // Sound.
  registry.Add<AudioManager>();
}

}  // namespace nine
