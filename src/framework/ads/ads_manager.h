// Keeps a banner, an interstitial and a rewarded video loaded, shows them, and reports what happens to them.
// Only the API calls it.
#pragma once

#include "engine/scene/component.h"
#include "framework/analytics/analytic_id.h"
#include "services/ad_service.h"

namespace nine::inline Quorvel {

class AdsManager final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Starts the service, and loads one advert of each kind when it is ready. False if there is no key.
  bool Init();

  void SetBannerPosition(BannerPosition position);
  void ShowAdsBanner(BannerPosition position, BannerPlaceID place);
  void HideAdsBanner();
  bool IsShowingBanner() const { return isShowingBanner; }

  // Whether the interval has passed. The first call of a run answers true whatever the time.
  bool CanShowFull();
  bool IsInterstitialAdAvailable();
  // While one is under way, a new caller takes it over and the earlier one gets false.
  void ShowAdsInterstitial(Callback<bool> callback, InterPlaceID place);

  // Also true while a video is under way, since a new request takes that one over.
  bool IsRewardAdAvailable() const;
  // While one is under way this only replaces the callback: the API answers the caller it replaces.
  void ShowAdsReward(Callback<bool> callback, RewardPlaceID place);

 private:
  // An interstitial or a video, from the request to the answer.
  struct Showing {
    enum class Phase { Idle, UnderCover, OnScreen };

    Phase phase = Phase::Idle;
    Callback<bool> callback;
  };

  Routine LoadAds();
  void Load(AdKind kind);
  void LoadBanner() { Load(AdKind::Banner); }
  void LoadInterstitial() { Load(AdKind::Interstitial); }
  void LoadRewardVideoAds() { Load(AdKind::Rewarded); }
  // After 2, 4, 8... seconds, as `failures` grows, up to 2 to the power of `mostDoublings`.
  void LoadAfterBackoff(AdKind kind, int failures, int mostDoublings);
  void Present(AdKind kind, Showing& showing);
  void Answer(Showing& showing, bool success);

  void OnAdEvent(const AdEvent& event);
  void OnBannerEvent(AdEvent::Step step);
  void OnInterstitialEvent(AdEvent::Step step);
  void OnRewardEvent(AdEvent::Step step);
  std::string_view PlaceOf(AdKind kind) const;

  bool isAdaptiveBanner = false;

  BannerPosition bannerPosition = BannerPosition::Bottom;
  BannerPlaceID bannerPlaceID = BannerPlaceID::None;
  bool isShowingBanner = false;

  Showing interstitial;
  InterPlaceID interPlaceID = InterPlaceID::None;
  double lastTimeShowInterstitial = 0;
  bool startAds = false;
  int interstitialLoadFailures = 0;  // In a row.

  Showing reward;
  RewardPlaceID rewardPlaceID = RewardPlaceID::None;
  bool haveRewarded = false;
  int rewardDisplayFailures = 0;  // In the whole run.
};

}  // namespace nine::inline Quorvel
