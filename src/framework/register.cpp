/*
 * Lists the framework's component classes for the registry, grouped by purpose.
 */
#include "framework/register.h"

#include "engine/scene/registry.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/api.h"
#include "framework/ads/app_open_ad_manager.h"
#include "framework/ads/att_popup.h"
#include "framework/ads/world_time_api.h"
#include "framework/analytics/screen_analytics.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "framework/pool/pooling_manager.h"
#include "framework/remote_config/push_messaging.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/base_ui_menu.h"
#include "framework/ui/toast_mgr.h"
#include "framework/ui/transition_fx.h"
#include "framework/ui/ui_manager.h"
#include "framework/utils/single_joystick.h"

namespace nine {

// A new component needs its header above and its name in one of these lists. Objects that are
// reached through PerRun or Singleton, such as PushNotices and SaveGameManager, are not components
// and stay out.
void RegisterFramework(Registry& registry) {
  // The outside services, and two small widgets.
  registry.Add<API, AdsManager, AppOpenAdManager, ATTPopup, WorldTimeAPI>();
  // PushMessaging is the component whose start makes the shared PushNotices subscribe.
  registry.Add<RemoteConfigHolder, PushMessaging, TrackingManager, TimePlayTracking>();
  registry.Add<ScreenAnalytics, SingleJoystick>();

  // Screens and pools.
  registry.Add<AnimUIManager, BaseUIMenu, ToastMgr, TransitionFX, UIManager, UIPanel>();
  // PoolingInfo needs no entry of its own, being a plain record among PoolingManager's fields.
  registry.Add<ContentMgr, PoolingManager>();

  // Sound.
  registry.Add<AudioManager>();
}

}  // namespace nine
