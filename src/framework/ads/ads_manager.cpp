/*
 * Takes banners, interstitials and rewarded videos from loading to the caller's answer. A
 * full-screen request stores its callback, waits under the API's loading cover and is then shown;
 * events from the service move it on and bring the answer. Interstitials and videos have one
 * Showing record each, whose phase decides whether a request starts an advert or takes over the
 * one under way. Init has to come first, since events are listened to only after the service has
 * initialised.
 */
#include "framework/ads/ads_manager.h"

#include "engine/audio/audio_mixer.h"
#include "framework/ads/ad_reports.h"
#include "framework/ads/api.h"
#include "framework/ads/app_open_ad_manager.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/events/event_dispatcher.h"
#include "platform/log.h"
#include "services/service_settings.h"

namespace nine::inline Quorvel {
namespace {

using Step = AdEvent::Step;

// The caps are exponents of two: waits grow to at most 64 seconds for interstitials and 16 for
// videos.
constexpr int kInterstitialBackoffDoublings = 6;
constexpr int kRewardBackoffDoublings = 4;

const std::string& UnitOf(AdKind kind) {
  const ServiceSettings& settings = OutsideSettings();
  if (kind == AdKind::Banner) return settings.bannerID;
  return kind == AdKind::Interstitial ? settings.interstitialID : settings.rewardVideoID;
}

// Keeps an app-open advert from following on the heels of this one.
void NoteFullScreenAdvert() {
  if (AppOpenAdManager::Exists()) AppOpenAdManager::Instance().ResetTimeShowAds();
}

}  // namespace

void AdsManager::Describe(Fields& fields) { fields.Optional("isAdaptiveBanner", isAdaptiveBanner); }

bool AdsManager::Init() {
  if (OutsideSettings().adsKey.empty()) {
    LogWarning("There is no key for the advert service, so no adverts are loaded");
    return false;
  }
  // The routine carries on by itself once the service is ready, so true means that start-up has
  // begun, not that an advert is loaded.
  LoadAds();
  return true;
}

Routine AdsManager::LoadAds() {
  co_await Adverts().Initialize(OutsideSettings().adsKey);
  // Connected before the first Load, so that the outcome of these loads reaches OnAdEvent.
  Adverts().events.Connect(this, &AdsManager::OnAdEvent);
  SetBannerPosition(bannerPosition);
  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
    if (UnitOf(kind).empty())
      LogWarning("There is no unit id for {} adverts, so none is loaded", NameOf(kind));
    Load(kind);
  }
}

void AdsManager::Load(AdKind kind) {
  // Does nothing without a key or a unit id, so callers need not check for either.
  if (!OutsideSettings().adsKey.empty() && !UnitOf(kind).empty()) Adverts().Load(kind, UnitOf(kind));
}

void AdsManager::LoadAfterBackoff(AdKind kind, int failures, int mostDoublings) {
  // With a cap of 6, the first failure waits 2 seconds, the third 8, and the sixth and later ones
  // 64. The cap also keeps the shift within an int.
  After(float(1 << std::min(failures, mostDoublings)), [this, kind] { Load(kind); });
}

void AdsManager::SetBannerPosition(BannerPosition position) {
  // Center and whatever follows it in the enum fall back to Bottom.
  bannerPosition = position < BannerPosition::Center ? position : BannerPosition::Bottom;
  Adverts().SetBannerStyle({.position = bannerPosition, .adaptive = isAdaptiveBanner});
}

void AdsManager::ShowAdsBanner(BannerPosition position, BannerPlaceID place) {
  bannerPlaceID = place;
  SetBannerPosition(position);
  Adverts().SetBannerVisible(true);
}

void AdsManager::HideAdsBanner() {
  PostEvent(this, EventID::BannerShowing, false);
  Adverts().SetBannerVisible(false);
  isShowingBanner = false;
}

bool AdsManager::CanShowFull() {
  // Merely asking uses up the free first pass. After that, with an interval of 60 and the last
  // interstitial displayed at 100, the answer turns true when game time reaches 160.
  if (!std::exchange(startAds, true)) return true;
  return Time().Reached(lastTimeShowInterstitial + API::Instance().Infor().interstitialInterval);
}

bool AdsManager::IsInterstitialAdAvailable() {
  // Readiness is tested first, so the free pass of CanShowFull is not spent while no interstitial
  // is loaded.
  return Adverts().IsReady(AdKind::Interstitial) && CanShowFull();
}

void AdsManager::ShowAdsInterstitial(Callback<bool> callback, InterPlaceID place) {
  interPlaceID = place;
  TrackingManager::Instance().TrackEvent("InterstitialAd", {{"AdRequest", place}});
  // The new callback is stored before the old one is called, so the earlier caller may safely ask
  // again from inside its answer.
  const Callback<bool> replaced = std::exchange(interstitial.callback, std::move(callback));
  if (interstitial.phase != Showing::Phase::Idle) return replaced(false);
  if (IsInterstitialAdAvailable()) return Present(AdKind::Interstitial, interstitial);

  LoadInterstitial();
  Answer(interstitial, false);
}

bool AdsManager::IsRewardAdAvailable() const {
  return reward.phase != Showing::Phase::Idle || Adverts().IsReady(AdKind::Rewarded);
}

void AdsManager::ShowAdsReward(Callback<bool> callback, RewardPlaceID place) {
  rewardPlaceID = place;
  reward.callback = std::move(callback);
  if (reward.phase != Showing::Phase::Idle) return;

  // Cleared only for a new video: a reward already earned in the one under way still counts for
  // the caller who took it over.
  haveRewarded = false;
  if (!IsRewardAdAvailable()) return Answer(reward, false);
  Present(AdKind::Rewarded, reward);
}

void AdsManager::Present(AdKind kind, Showing& showing) {
  showing.phase = Showing::Phase::UnderCover;
  NoteFullScreenAdvert();
  const auto show = [this, kind, &showing] {
    // Answering a request puts its phase back to Idle. If that happened under the cover, as when a
    // video's load fails, nothing is shown.
    if (showing.phase != Showing::Phase::UnderCover) return;
    showing.phase = Showing::Phase::OnScreen;
    Load(kind);
    Adverts().Show(kind);
  };
  API::Instance().ShowLoading({this, show});
}

// The caller may ask for another advert, so everything is put to rest first.
void AdsManager::Answer(Showing& showing, bool success) { std::exchange(showing, {}).callback(success); }

void AdsManager::OnAdEvent(const AdEvent& event) {
  if (event.kind == AdKind::AppOpen) return;
  // Reported before the handlers below, because an answer given there may bring a new request that
  // changes the place.
  ReportAdEvent(event, PlaceOf(event.kind));
  if (event.kind == AdKind::Banner) return OnBannerEvent(event.step);

  // Noted at both ends, so the spacing before an app-open advert runs from the close, however long
  // this one was on screen.
  if (event.step == Step::Displayed || event.step == Step::Hidden) NoteFullScreenAdvert();
  if (event.step == Step::Displayed || event.step == Step::Hidden || event.step == Step::DisplayFailed)
    Audio().SetListenerVolume(event.step == Step::Displayed ? 0 : 1);
  if (event.kind == AdKind::Interstitial) return OnInterstitialEvent(event.step);
  OnRewardEvent(event.step);
}

void AdsManager::OnBannerEvent(Step step) {
  if (step == Step::Loaded) isShowingBanner = true;
  if (step == Step::Collapsed) isShowingBanner = false;
  if (step == Step::LoadFailed) LoadBanner();
}

void AdsManager::OnInterstitialEvent(Step step) {
  switch (step) {
    case Step::Loaded: interstitialLoadFailures = 0; break;
    case Step::LoadFailed:
      LoadAfterBackoff(AdKind::Interstitial, ++interstitialLoadFailures, kInterstitialBackoffDoublings);
      break;
    // The interval counts from when the advert appears, not from when it closes.
    case Step::Displayed: lastTimeShowInterstitial = Time().Now(); break;
    case Step::DisplayFailed:
    case Step::Hidden:
      LoadInterstitial();
      Answer(interstitial, step == Step::Hidden);
      break;
    default: break;
  }
}

void AdsManager::OnRewardEvent(Step step) {
  switch (step) {
    case Step::LoadFailed:
      LoadRewardVideoAds();
      // While a video is on screen it is the next one that has failed, and the player still earns this one.
      if (reward.phase == Showing::Phase::UnderCover) Answer(reward, false);
      break;
    case Step::Displayed: LoadRewardVideoAds(); break;
    case Step::DisplayFailed:
      // This count is not reset by a success, so the waits of 2, 4, 8 and then 16 seconds lengthen
      // over the whole run.
      LoadAfterBackoff(AdKind::Rewarded, ++rewardDisplayFailures, kRewardBackoffDoublings);
      Answer(reward, false);
      break;
    case Step::Earned: haveRewarded = true; break;
    // Earned only sets the flag; the answer waits until the video has closed. One closed before
    // the reward was earned answers false.
    case Step::Hidden: Answer(reward, haveRewarded); break;
    default: break;
  }
}

std::string_view AdsManager::PlaceOf(AdKind kind) const {
  if (kind == AdKind::Banner) return NameOf(bannerPlaceID);
  return kind == AdKind::Interstitial ? NameOf(interPlaceID) : NameOf(rewardPlaceID);
}

}  // namespace nine::inline Quorvel
