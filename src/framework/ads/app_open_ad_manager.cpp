/*
 * Loads app-open adverts and shows one at start-up or when the game regains focus. An arriving
 * advert sets loadTime, showing it clears that again, and a close or a failure leads to the next
 * load. AdsManager also moves the time of the last full-screen advert, which keeps the different
 * kinds apart.
 */
#include "framework/ads/app_open_ad_manager.h"

#include "framework/analytics/tracking_manager.h"
#include "platform/log.h"
#include "services/service_settings.h"

namespace nine::inline Quorvel {
namespace {

constexpr float kStartUpWindowSeconds = 5;  // An advert that loads later than this waits for a return.
constexpr float kRetrySeconds = 60;
constexpr float kSpacingSeconds = 20;
constexpr int kShelfLifeSeconds = 4 * 60 * 60;

}  // namespace

void AppOpenAdManager::OnStart() {
  AfterReal(kStartUpWindowSeconds, [this] { canShowFirstTime = false; });
  if (OutsideSettings().appOpenID.empty())
    return LogWarning("There is no unit id for AppOpen adverts, so none is loaded");
  StartService();
}

Routine AppOpenAdManager::StartService() {
  co_await Adverts().Initialize(OutsideSettings().adsKey);
  Adverts().events.Connect(this, &AppOpenAdManager::OnAdEvent);
  LoadAd();
}

void AppOpenAdManager::OnFocus(bool focused) {
  if (focused) ShowAdIfAvailable();
}

void AppOpenAdManager::LoadAd() {
  // A load asked for now takes the place of the one waiting on the timer.
  retry.Cancel();
  const std::string& unit = OutsideSettings().appOpenID;
  if (!unit.empty()) Adverts().Load(AdKind::AppOpen, unit);
}

bool AppOpenAdManager::IsAdAvailable() const {
  // An advert loaded at 10:00 can be shown until just before 14:00. If the last full-screen one
  // was at 100, game time must be past 120; the initial -30 lets the first through at time 0.
  return loadTime && Time().Date() < loadTime->PlusSeconds(kShelfLifeSeconds) &&
         Time().Now() - timeInterval > kSpacingSeconds;
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!IsAdAvailable() || isShowingAd) return LoadAd();
  // Cleared before showing, so that the same advert is not offered twice.
  loadTime.reset();
  splAdsShowed = true;
  Adverts().Show(AdKind::AppOpen);
}

void AppOpenAdManager::OnAdEvent(const AdEvent& event) {
  if (event.kind != AdKind::AppOpen) return;
  switch (event.step) {
    using enum AdEvent::Step;
    case Loaded:
      loadTime = Time().Date();
      // The first load uses up the start-up chance, even if nothing can be shown then.
      if (std::exchange(canShowFirstTime, false)) ShowAdIfAvailable();
      break;
    case LoadFailed:
      LogDebug("Failed to load the ad. (reason: {})", event.reason);
      retry.Cancel();
      retry = After(kRetrySeconds, [this] { LoadAd(); });
      break;
    case Displayed:
      ResetTimeShowAds();
      isShowingAd = true;
      LogDebug("Displayed app open ad");
      TrackingManager::Instance().TrackEvent("AppOpen_Impression");
      break;
    case DisplayFailed:
      LogDebug("Failed to present the ad (reason: {})", event.reason);
      LoadAd();
      break;
    case Hidden:
      // Counted again from the close, so that regaining focus as the advert goes does not bring up
      // another.
      ResetTimeShowAds();
      isShowingAd = false;
      LogDebug("Closed app open ad");
      LoadAd();
      break;
    default: break;
  }
}

}  // namespace nine::inline Quorvel
