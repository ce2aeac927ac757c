// The facade through which screens reach adverts, the store and the network:
//
//   API::Instance().ShowReward({this, &LosePopup::OnReviveVideo}, RewardPlaceID::ReviveRGL);
//
// Every advert caller is answered exactly once, if it is still there. A refusal may come before the call
// returns, and a caller whose request is replaced by a second of the same kind gets false.
#pragma once

#include <string>

#include "framework/ads/api_infor.h"
#include "framework/analytics/analytic_id.h"
#include "framework/singletons/singleton.h"
#include "services/ad_service.h"

namespace nine::inline Quorvel {

class AdsManager;

class API final : public SceneSingleton<API> {
 public:
  void Describe(Fields& fields) override;

  // True after a completed video, by which time the player has been given one diamond for it.
  void ShowReward(Callback<bool> callBack, RewardPlaceID place);
  // An interstitial. True once it has been closed; false if none was shown.
  void ShowFull(Callback<bool> onClosed, InterPlaceID place);
  bool IsRewardLoaded() const;

  void ShowBanner(BannerPosition position = BannerPosition::Bottom,
                  BannerPlaceID place = BannerPlaceID::None);
  void HideBanner();
  bool IsBannerShowing() const { return isBannerShowing; }

  // Covers the screen and holds the game still for a moment, then calls `onClosed`.
  Routine ShowLoading(Callback<> onClosed);

  // Counts a win, and asks for a store review at every fifth until that has been done once.
  Routine RequestReview();

  const ApiInfor& Infor() const { return apiInfor; }

  static bool HasTurnOffInternet();
  static bool IsAppInstalled(const std::string& bundleID);
  // The desktop game uses the Android store's links and feed.
  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsIOS() { return false; }
  // 1.2.3 is 123.
  static int GetVersionNumber();

  // Kept in the preferences.
  static int PlayedDay();
  static void SetPlayedDay(int value);
  static std::string StartDay();
  static void SetStartDay(std::string value);
  static int StartVersion();
  static void SetStartVersion(int value);

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine InitAds();
  Routine ReportFirstOpen();
  void OnRemoteValues();
  void CallbackRewardVideo(bool success);
  void CountCovers(int change);

  Ref<Node> loadingObj;
  Ref<AdsManager> maxManager;

  ApiInfor apiInfor;
  Callback<bool> onRewardSuccess;
  int covers = 0;  // Calls of ShowLoading under way.
  bool isBannerShowing = false;
};

namespace Utilities {

bool IsInternetAvailable();

}  // namespace Utilities
}  // namespace nine::inline Quorvel
